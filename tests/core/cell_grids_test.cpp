// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_grids.h"
#include "core/des_tables.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <span>

namespace bitlupe {
namespace {

struct SourceCase {
    const char* Name;
    CellGrid Grid;
    std::optional<CellGrid> Source;
    std::span<const int> Table; // entry n - 1: the source cell of cell n
    int First;                  // cell 1's source cell, as the standard prints it
    int Last;                   // the last cell's source cell
    friend void PrintTo(const SourceCase& c, std::ostream* out) { *out << c.Name; }
};

class SourceTest : public ::testing::TestWithParam<SourceCase> {};

// Each permuted cell takes its bit from the cell that its table names, every source cell
// at most once; the PC-1 cells never from a parity bit, which PC-1 drops.
TEST_P(SourceTest, EachCellTakesItsBitFromTheCellItsTableNames) {
    const SourceCase& c = GetParam();
    const int count = Describe(c.Grid).Count;
    ASSERT_EQ(static_cast<int>(c.Table.size()), count);
    std::set<int> sources;
    for (int n = 1; n <= count; ++n) {
        SCOPED_TRACE(n);
        const std::optional<CellRef> source = SourceOf(c.Grid, n);
        ASSERT_TRUE(source.has_value());
        EXPECT_EQ(source->Grid, *c.Source);
        EXPECT_EQ(source->Cell, c.Table[static_cast<std::size_t>(n - 1)]);
        EXPECT_GE(source->Cell, 1);
        EXPECT_LE(source->Cell, Describe(source->Grid).Count);
        EXPECT_FALSE(IsParityCell(source->Grid, source->Cell));
        sources.insert(source->Cell);
    }
    EXPECT_EQ(static_cast<int>(sources.size()), count);
    EXPECT_EQ(SourceOf(c.Grid, 1), (CellRef{*c.Source, c.First}));
    EXPECT_EQ(SourceOf(c.Grid, count), (CellRef{*c.Source, c.Last}));
}

// clang-format off
const SourceCase SourceCases[] = {
    {"InitialPermutation", CellGrid::IPBitPanels, CellGrid::BlockBitPanels, InitialPermutation, 58, 7},
    {"Halves", CellGrid::HalvesPanels, CellGrid::BlockBitPanels, InitialPermutation, 58, 7},
    {"PermutedChoice1", CellGrid::KeyPermutationPanels, CellGrid::KeyBitEdits, PermutedChoice1, 57, 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PermutedGrids, SourceTest, ::testing::ValuesIn(SourceCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The block and the key bit cells hold the bits that the others are taken from.
TEST(SourceOf, TheBlockAndTheKeyBitCellsHaveNone) {
    for (const CellGrid grid : {CellGrid::BlockBitPanels, CellGrid::KeyBitEdits})
        for (int n = 1; n <= Describe(grid).Count; ++n)
            EXPECT_FALSE(SourceOf(grid, n).has_value()) << static_cast<int>(grid) << " " << n;
}

} // namespace
} // namespace bitlupe
