// The settings every program of a sanitized build starts with, built into the
// programs so that a run by hand judges as ctest does.

extern "C" {

// Qt's D-Bus thread is torn down at exit with a message buffer still held inside
// libdbus; nothing the program allocates or can free.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}
