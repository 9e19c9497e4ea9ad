/*
 * Reads the three permission flags with one query that yields a single row; coalesce turns NULL
 * into 0, so that only a 1 forbids an operation.
 */
#include "framework/SessionPermissions.h"

#include "db/Database.h"
#include "session/DataModuleLibrary.h"

SessionPermissions SessionPermissions::read()
{
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT coalesce(pkg_vardo.get_no_insert(), 0) no_insert, coalesce(pkg_vardo.get_no_update(), 0) no_update, "
        "coalesce(pkg_vardo.get_no_delete(), 0) no_delete"));
    SessionPermissions p;
    p.NO_Insert = r.value(0, 0).toInt() == 1;
    p.NO_Update = r.value(0, 1).toInt() == 1;
    p.NO_Delete = r.value(0, 2).toInt() == 1;
    return p;
}
