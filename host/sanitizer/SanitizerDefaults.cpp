// Linked into the programs of the sanitizer build that may start a Java VM (the host, the monkey, the
// soak), so that they run as they are. The VM raises SIGSEGV on purpose and handles it itself, and cannot
// run beside LeakSanitizer. Options in ASAN_OPTIONS and UBSAN_OPTIONS still win over these.
extern "C" {
__attribute__((used, visibility("default"))) const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
}
