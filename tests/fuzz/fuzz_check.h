// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// A broken invariant stops the run at once, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace bitlupe::fuzz {

// Bit texts and expected digits are computed here by arithmetic, independently of the
// lookup tables of the core.
inline bool IsBitText(const std::string& text) {
    return text.find_first_not_of("01") == std::string::npos;
}

inline std::string BinaryDigits(unsigned char value) {
    std::string digits;
    for (int bit = 7; bit >= 0; --bit)
        digits.push_back((value >> bit) & 1 ? '1' : '0');
    return digits;
}

inline std::string DecimalDigits(unsigned char value) {
    std::string digits = std::to_string(value);
    return std::string(3 - digits.size(), '0') + digits;
}

} // namespace bitlupe::fuzz
