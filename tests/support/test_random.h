// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The random generators of the tests, the fuzz targets and the benchmarks. Each one is
// repeatable, so that a failure or a measurement can be had again. No test framework here:
// the fuzz targets and the benchmarks link none.
#include "core/random_generator.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace bitlupe::testing {

// Hands out a scripted sequence of draws, round and round (0 while there is none), and
// records every range asked for. Fit turns a scripted number v into the answer for the
// range n: Fit{}(v, n).
template <typename Fit> class BasicScriptedRandom final : public RandomGenerator {
public:
    explicit BasicScriptedRandom(std::vector<int> draws = {}) : Draws(std::move(draws)) {}

    int Next(int n) override {
        Asked.push_back(n);
        return Fit{}(Draws.empty() ? 0 : Draws[Position++ % Draws.size()], n);
    }

    std::vector<int> Draws;
    std::vector<int> Asked;
    std::size_t Position = 0;
};

// For a script written once for every range the window asks (2 for a key bit, 223 for a
// padding character): each draw is taken modulo the range.
struct ModuloFit {
    int operator()(int value, int n) const { return value % n; }
};

// A generator whose numbers come from a callable: Draw(n) gives one from 0 to n - 1. For a
// seeded engine, a fuzzer's input or a formula; nothing is recorded, so that a benchmark
// or a long fuzzing run pays for the draws alone.
template <typename Draw> class DrawnRandom final : public RandomGenerator {
public:
    explicit DrawnRandom(Draw draw) : Drawn(std::move(draw)) {}
    int Next(int n) override { return Drawn(n); }

private:
    Draw Drawn;
};

// The same, owned, for the window to take.
template <typename Draw> std::unique_ptr<RandomGenerator> MakeDrawnRandom(Draw draw) {
    return std::make_unique<DrawnRandom<Draw>>(std::move(draw));
}

// The raw numbers of an engine seeded once, modulo the range: the same sequence from every
// standard library, which a distribution does not promise.
template <typename Engine> auto EngineModulo(typename Engine::result_type seed) {
    return [engine = Engine(seed)](int n) mutable {
        return static_cast<int>(engine() % static_cast<unsigned>(n));
    };
}

} // namespace bitlupe::testing
