// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_access.h"
#include "core/random_generator.h"
#include "tests/core/test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace bitlupe {
namespace {

// Checks the range and the seeding of ClockRandomGenerator and the order in which
// ShowStartingTexts fills the cells. The range test seeds with a fixed number, the clock test
// compares the bits of two generators, and the cell test reads the write log of a CellStore.
TEST(ClockRandomGeneratorTest, DrawsEveryValueOfTheRangeAndNothingElse) {
    ClockRandomGenerator random;
    random.Seed(12345);
    for (int n : {1, 2, 3, 223}) {
        std::vector<int> seen(n, 0);
        for (int i = 0; i < 200 * n; ++i) {
            const int value = random.Next(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            ++seen[value];
        }
        for (int value = 0; value < n; ++value)
            EXPECT_GT(seen[value], 0) << "n " << n << " value " << value;
    }
}

TEST(ClockRandomGeneratorTest, ClockSeedsDiffer) {
    // Two clock seeds taken apart in time must not replay the same key.
    ClockRandomGenerator first;
    ClockRandomGenerator second;
    first.SeedFromClock();
    second.SeedFromClock();
    std::vector<int> a;
    std::vector<int> b;
    for (int i = 0; i < 64; ++i) {
        a.push_back(first.Next(2));
        b.push_back(second.Next(2));
    }
    // Two unrelated sequences of 64 bits agree by chance only once in 2^64 runs.
    EXPECT_NE(a, b);
}

TEST(CellAccessTest, StartingTextsAreWrittenInResetOrder) {
    testing::CellStore cells;
    ShowStartingTexts(cells);
    // Four grids of 64 cells and PC-1 with 56 make 312 writes. PC-1 cell 1 is already the fifth,
    // so the grids are not filled one after another.
    ASSERT_EQ(cells.Writes.size(), 64u * 4 + 56);
    EXPECT_EQ(cells.Writes[0], std::make_pair(CellGrid::BlockBitPanels, 1));
    EXPECT_EQ(cells.Writes[4], std::make_pair(CellGrid::KeyPermutationPanels, 1));
    EXPECT_EQ(cells.Writes.back(), std::make_pair(CellGrid::KeyBitEdits, 64));
    EXPECT_EQ(cells.Texts.at({CellGrid::KeyBitEdits, 64}), "64");
    EXPECT_EQ(cells.Texts.at({CellGrid::KeyPermutationPanels, 56}), "X");
}

} // namespace
} // namespace bitlupe
