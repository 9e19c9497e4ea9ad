#pragma once

// What the session lets the user do, from the suite's permission functions:
// a flag is set exactly when its function returns 1 (NULL or 2 allow).
struct SessionPermissions {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    static SessionPermissions read(); // one statement on the shared session; errors propagate
};
