#pragma once
#include "webhooks/JsonValue.h"

namespace db { class Result; }

// Rows of a query as JSON, the way the integration service expects them:
// one pair per column (lower-case name, column order); text null → "",
// integers and floats null → 0, numeric null → null, dates "yyyy-MM-dd",
// date-times "yyyy-MM-dd hh:mm:ss", times "hh:mm:ss". Any other column type
// fails with "Cannot find type for field \"name\"".
namespace DataSetJson {

JsonValue row(const db::Result& result, int row);
JsonValue rows(const db::Result& result); // an array; empty when there are no rows

} // namespace DataSetJson
