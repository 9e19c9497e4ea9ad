#pragma once

namespace db {

// How a statement run again and again is planned.
enum class Plan {
    Auto,    // prepared once; the server chooses between plans for each run's values and a generic one
    Generic, // prepared once and always run with its generic plan (planned once per session)
    PerRun,  // not prepared: planned for each run's values, for statements whose best plan depends on them
};

} // namespace db
