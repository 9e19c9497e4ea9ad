#pragma once
#include "db/Params.h"

#include <QString>

// Runs one statement that must stay done whatever happens to the save in
// progress: inside an open transaction of the shared session it runs on a
// short-lived session of its own (same login) and commits there; otherwise the
// shared session commits it as it completes.
void executaComandoImediato(const QString& sql, const db::Params& params);
