// Run-time options of the sanitizer build, compiled into every program of it
// so that tests, test discovery and scripts all run with them: the first
// report ends the program with a stack trace, and the leak checker reads the
// suppression file of leaks that are Qt's own.
extern "C" const char* __asan_default_options() {
    return "check_initialization_order=1:strict_init_order=1:detect_leaks=1";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ROSTRIX_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
