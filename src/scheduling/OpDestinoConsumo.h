#pragma once
#include <QCoreApplication>

namespace db { class Database; }
namespace schema { class ProgramacaoTravada; }

// Products whose production a programming of another line and process consumes
// automatically: activating the output points the items at the raw materials of
// the one programming there that takes them in on the same day.
class OpDestinoConsumo {
    Q_DECLARE_TR_FUNCTIONS(OpDestinoConsumo)
public:
    // Inside the caller's operation on the locked origin. Refuses
    // (schema::OperacaoRecusada) unless exactly one programming of the
    // destination has its input active on the origin's date and takes every
    // automatically consumed product as raw material; then links the items.
    // Does nothing when no item is consumed automatically.
    static void vincula(db::Database& db, const schema::ProgramacaoTravada& origem);
};
