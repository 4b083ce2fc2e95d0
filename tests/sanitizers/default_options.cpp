// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The sanitizer options of every instrumented program: the tests under ctest, the
// soak and memcheck scripts, the fuzz targets and the icon renderer run at build
// time. Compiled into each of them, so that a run is checked the same way however
// it is started. *SAN_OPTIONS in the environment still overrides single options
// for a local investigation.

#ifndef BITLUPE_LSAN_SUPPRESSIONS
#error "BITLUPE_LSAN_SUPPRESSIONS must name tests/sanitizers/lsan.supp"
#endif

extern "C" {

// detect_leaks: a leak is a failure, the window's teardown included.
// detect_stack_use_after_return: the core hands out string views and spans; one that
//   outlives the frame it points into is only caught with this on.
// strict_string_checks: a C string handed to libc must be terminated, whatever libc
//   happens to read of it.
const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1";
}

// print_stacktrace: a report without the path to it does not say which command broke.
// halt_on_error: undefined behaviour fails the run instead of scrolling past in a log.
const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// The one place where a one-time allocation inside a system library may be excused; it
// never names the project's own code.
const char* __lsan_default_options() {
    // Quoted: a clone's path may hold a character the option parser splits at.
    return "suppressions='" BITLUPE_LSAN_SUPPRESSIONS "'";
}
}
