// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace bitlupe {

// Characters, bits and cells are counted from 1 throughout the lesson; this
// keeps the arithmetic in the code the same as on the blackboard.
template <typename T, std::size_t N> struct OneBasedArray {
    std::array<T, N> Items{};

    T& operator[](std::size_t i) { return Items[i - 1]; }
    const T& operator[](std::size_t i) const { return Items[i - 1]; }
};

} // namespace bitlupe
