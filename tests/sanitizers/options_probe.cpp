// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Reads a local through a pointer that outlived its frame. AddressSanitizer reports
// this only with detect_stack_use_after_return, which is off by default; the test
// around this program expects the report, so it fails if an instrumented program
// started without any *SAN_OPTIONS does not carry the project's options.

namespace {

[[gnu::noinline]] volatile int* EscapedLocal() {
    volatile int local = 7;
    volatile int* volatile escaped = &local;
    return escaped;
}

} // namespace

int main() {
    return *EscapedLocal();
}
