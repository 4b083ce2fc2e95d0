// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace bitlupe {

class RandomGenerator {
public:
    virtual ~RandomGenerator() = default;
    // A whole number from 0 to n - 1, each with equal chance; n >= 1.
    virtual int Next(int n) = 0;
    // Called once when the window is created; scripted generators ignore it.
    virtual void SeedFromClock() {}
};

class ClockRandomGenerator final : public RandomGenerator {
public:
    void SeedFromClock() override;
    void Seed(std::uint64_t seed);
    int Next(int n) override;

private:
    std::mt19937_64 Engine;
};

} // namespace bitlupe
