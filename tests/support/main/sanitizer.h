// Defaults for the sanitizer builds, for each test program's main.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
// Qt and fontconfig keep allocations until exit, which would fail every run
// (and the test discovery at build time); UB must fail the test, not scroll by.
// ASAN_OPTIONS and UBSAN_OPTIONS still override these.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif
