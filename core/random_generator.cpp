// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/random_generator.h"

#include <chrono>

namespace bitlupe {

void ClockRandomGenerator::SeedFromClock() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(ticks));
}

void ClockRandomGenerator::Seed(std::uint64_t seed) {
    Engine.seed(seed);
}

int ClockRandomGenerator::Next(int n) {
    // uniform_int_distribution rejects out-of-range draws, so there is no modulo bias.
    std::uniform_int_distribution<int> distribution(0, n - 1);
    return distribution(Engine);
}

} // namespace bitlupe
