#pragma once
#include <QtGlobal>
#include <libpq-fe.h>

class TF_ProgramacaoOrdemProducao;
namespace db {
class Database;
}

// close_100: closing 100 ticked programmings of an industrialised line from the
// Industrializados tab, each posted to a stand-in integration service answering at
// once, beside the same work done by libpq alone. Prints its figure and ratio.
void benchClose100(TF_ProgramacaoOrdemProducao* screen, db::Database& d, PGconn* raw, const char* conninfo,
                   qlonglong industrialLine, int runs);
