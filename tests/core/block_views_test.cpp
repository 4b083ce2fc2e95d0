// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/block_views.h"
#include "core/blocks.h"
#include "core/des_tables.h"
#include "tests/core/test_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace bitlupe {
namespace {

using testing::CellStore;
using testing::ScriptedRandom;

using testing::IpSource;

class BlockViewsTest : public ::testing::Test {
protected:
    void Convert(std::string_view text) { ConvertInput(*State, text, Random); }
    // Joins eight neighbouring cells into one string, so a row can be compared with a character's
    // bits; cells count from 1.
    std::string Row(CellGrid grid, int firstCell) const {
        std::string row;
        for (int cell = firstCell; cell < firstCell + 8; ++cell)
            row += Cells.CellText(grid, cell);
        return row;
    }

    std::unique_ptr<TDesState> State = std::make_unique<TDesState>();
    // Has no scripted draws: the texts these tests convert are empty or fill whole blocks, so no
    // padding is needed. A text of another length would need a script.
    ScriptedRandom Random;
    CellStore Cells;
};

TEST_F(BlockViewsTest, DesBlockFillsGridAndFirstPermutedRow) {
    Convert("DES 1977");
    SelectBlock(*State, 1, Cells);

    EXPECT_EQ(State->CurrentBlock, 1);
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01000100");
    // Cells 25 to 32 are the fourth character, the blank, code 32.
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 25), "00100000");
    // The row takes bit 2 of characters 8 down to 1. The digits and the blank have 0 there, the
    // letters S, E and D have 1.
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "00000111");
    EXPECT_EQ(Row(CellGrid::HalvesPanels, 1), "00000111");
    EXPECT_EQ(Cells.CellText(CellGrid::HalvesPanels, 9), "X");
    EXPECT_EQ(Cells.CellText(CellGrid::IPBitPanels, 9), "X");
}

TEST_F(BlockViewsTest, SecondBlockReadsItsOwnPositions) {
    Convert("ABCDEFGHDES 1977");
    SelectBlock(*State, 1, Cells);
    // All eight are capital letters, whose bit 2 is 1, so the change to the second block is sure
    // to show.
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "11111111");

    SelectBlock(*State, 2, Cells);
    EXPECT_EQ(State->CurrentBlock, 2);
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), "00000111");
    std::string expected;
    // The first IP row moved on by one block: 58 + 64 = 122, down to 2 + 64 = 66.
    for (int position : {122, 114, 106, 98, 90, 82, 74, 66})
        expected += State->BitString[position - 1];
    EXPECT_EQ(Row(CellGrid::IPBitPanels, 1), expected);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(Row(CellGrid::BlockBitPanels, 8 * row + 1), State->CharBits[9 + row]);
}

TEST_F(BlockViewsTest, PermutedRowFollowsTheStandardTable) {
    // A block whose only 1 bit moves through every position tells exactly which
    // source position each IP cell reads.
    for (int source = 1; source <= 64; ++source) {
        // Written straight into the state, as a single 1 among 64 bits cannot come from ordinary
        // text at every position.
        State->BitString.assign(64, '0');
        State->BitString[source - 1] = '1';
        // A fresh store for each round, so no cell can keep a bit from the round before.
        CellStore cells;
        ShowPermutedRow(*State, 1, cells);
        for (int j = 1; j <= 8; ++j)
            EXPECT_EQ(cells.CellText(CellGrid::IPBitPanels, j),
                      IpSource(1, j) == source ? "1" : "0")
                << "cell " << j << " source " << source;
    }
}

TEST_F(BlockViewsTest, InitialPermutationTableFollowsTheColumnRule) {
    for (int row = 1; row <= 8; ++row)
        for (int cell = 1; cell <= 8; ++cell)
            EXPECT_EQ(InitialPermutation[8 * (row - 1) + cell - 1], IpSource(row, cell))
                << "row " << row << " cell " << cell;
    // Fixed values from the standard's table, in case the rule and the program's table were wrong
    // in the same way.
    EXPECT_EQ(IpSource(1, 1), 58);
    EXPECT_EQ(IpSource(1, 8), 2);
    EXPECT_EQ(IpSource(5, 1), 57);
    EXPECT_EQ(IpSource(8, 8), 7);
}

TEST_F(BlockViewsTest, BlocksWithoutBitsBecomeCurrentButWriteNothing) {
    // The extreme values would overflow if a bit position were computed in 32 bits before the
    // range check.
    const std::int32_t blocks[] = {1, 0, -1, 2, 100, INT32_MIN, INT32_MAX};
    for (std::int32_t block : blocks) {
        SelectBlock(*State, block, Cells);
        EXPECT_EQ(State->CurrentBlock, block);
    }
    Convert("ABCDEFGH");
    for (std::int32_t block : blocks) {
        // With one block converted, block 1 has bits and would write cells; in the first loop it
        // had none and belongs to the test.
        if (block == 1)
            continue;
        SelectBlock(*State, block, Cells);
        EXPECT_EQ(State->CurrentBlock, block);
    }
    // Checked once at the end, which covers both loops because the store is never replaced.
    EXPECT_TRUE(Cells.Writes.empty());
}

TEST_F(BlockViewsTest, EmptyInputShowsTheEarlierTextAgain) {
    Convert("DES 1977");
    // Converting an empty text leaves the earlier bits in the state, so the selection below still
    // finds block 1.
    Convert("");
    SelectBlock(*State, 1, Cells);
    EXPECT_EQ(Row(CellGrid::BlockBitPanels, 1), "01000100");
}

// Block b is bit positions 64(b - 1) + 1 to 64b; at 8 bits a character those are the characters
// whose bits the conversion put there.
TEST(BlockCharactersTest, AreTheCharactersBehindTheBlocksBits) {
    struct Case {
        std::int32_t Block;
        TCharacterRun Characters;
    };
    // Block 8191 starts at character 8 * 8190 + 1 = 65521, past the 16-bit signed range. Blocks 0
    // and -1 give the default, empty run.
    for (const Case& c : {Case{1, {1, 8}}, Case{2, {9, 8}}, Case{3, {17, 8}},
                          Case{8191, {65521, 8}}, Case{0, {}}, Case{-1, {}}}) {
        SCOPED_TRACE(c.Block);
        const TCharacterRun run = BlockCharacters(c.Block);
        EXPECT_EQ(run, c.Characters);
        // The formulas hold from block 1 on; for block 3 they give characters 17 to 24.
        if (c.Block >= 1) {
            EXPECT_EQ(run.First, static_cast<std::size_t>(64 * (c.Block - 1) / 8 + 1));
            EXPECT_EQ(run.Last(), static_cast<std::size_t>(64 * c.Block / 8));
        }
    }
}

TEST_F(BlockViewsTest, ABlocksBitsAreTheBitTextsOfItsCharacters) {
    Convert("Bitlupe\r\nDES ist 1977 da");
    // Three whole blocks, CR and LF counted as characters, so the loop below stays within the
    // text.
    ASSERT_EQ(State->CharCount, 24);
    for (std::int32_t block = 1; block <= 3; ++block) {
        const TCharacterRun run = BlockCharacters(block);
        std::string bits;
        // CharBits is indexed by the character's number, from 1, while substr counts from 0; hence
        // the run's numbers are used unchanged here.
        for (std::size_t i = run.First; i <= run.Last(); ++i)
            bits += State->CharBits[i].String();
        EXPECT_EQ(bits, State->BitString.substr(64 * static_cast<std::size_t>(block - 1), 64))
            << "block " << block;
    }
}

} // namespace
} // namespace bitlupe
