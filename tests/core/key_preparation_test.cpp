// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_tables.h"
#include "core/key_preparation.h"
#include "tests/core/test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace bitlupe {
namespace {

using testing::CellStore;
using testing::ScriptedRandom;

// Checks the way of a key from random bits to the cells on show. GenerateKey fills the 56 bits of
// Key56, AddParityBits builds the 64 bits of Key64 from them and returns the line to print, and
// ShowKeyBits and ShowKeyPermutation write from Key64 to the key bit cells and the PC-1 cells.
// KeyInCells reads the key back from the key bit cells. The steps need that order, as the later
// ones read what the earlier ones left in the state. The cell store also records its writes, so a
// test can tell that nothing was written.
class KeyTest : public ::testing::Test {
protected:
    std::unique_ptr<TDesState> State = std::make_unique<TDesState>();
    CellStore Cells;
};

TEST_F(KeyTest, GenerateKeyDrawsFiftySixBitsInOrder) {
    // Seven draws serve 56 bits, so the script repeats and bit i must match draw i % 7.
    ScriptedRandom random({1, 0, 0, 1, 1, 1, 0});
    // An old text shows that the new key replaces Key56 and is not appended to it.
    State->Key56 = "stale";
    GenerateKey(*State, random);
    ASSERT_EQ(State->Key56.size(), 56u);
    EXPECT_EQ(random.Asked, std::vector<int>(56, 2));
    for (std::size_t i = 0; i < 56; ++i)
        EXPECT_EQ(State->Key56[i], random.Draws[i % 7] ? '1' : '0');
}

struct ParityCase {
    const char* Name;
    std::string Key56;
    ParityKind Kind;
    std::string Key64;
};

std::string Repeat(const std::string& part, int times) {
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}

class ParityTest : public KeyTest, public ::testing::WithParamInterface<ParityCase> {};

TEST_P(ParityTest, BuildsKey64AndParityLine) {
    const ParityCase& c = GetParam();
    State->Key56 = c.Key56;
    const std::string line = AddParityBits(*State, c.Kind);
    EXPECT_EQ(State->Key64, c.Key64);
    std::string expectedLine;
    // The line is Key64 cut into bytes with a blank after each, the last one too: 8 * 9 = 72
    // characters.
    for (int g = 0; g < 8; ++g)
        expectedLine += c.Key64.substr(8 * g, 8) + " ";
    EXPECT_EQ(line, expectedLine);
    EXPECT_EQ(line.size(), 72u);
}

// Group g holds g ones for g from 1 to 7, and the eighth holds none. So every count from 0 to 7
// occurs, and the expected parity bit alternates from group to group.
const std::string MixedKey = "1000000"
                             "1100000"
                             "1110000"
                             "1111000"
                             "1111100"
                             "1111110"
                             "1111111"
                             "0000000";

// The parity bit makes the number of ones in its byte odd or even: 1100000 has two ones, so it
// gets a 1 for odd and a 0 for even. Name becomes part of the test's name, so it must be unique
// and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Keys, ParityTest,
    ::testing::Values(
        ParityCase{"ZerosOdd", std::string(56, '0'), ParityKind::Odd, Repeat("00000001", 8)},
        ParityCase{"ZerosEven", std::string(56, '0'), ParityKind::Even, std::string(64, '0')},
        ParityCase{"OnesOdd", std::string(56, '1'), ParityKind::Odd, Repeat("11111110", 8)},
        ParityCase{"OnesEven", std::string(56, '1'), ParityKind::Even, std::string(64, '1')},
        ParityCase{"MixedOdd", MixedKey, ParityKind::Odd,
                   "10000000"
                   "11000001"
                   "11100000"
                   "11110001"
                   "11111000"
                   "11111101"
                   "11111110"
                   "00000001"},
        ParityCase{"MixedEven", MixedKey, ParityKind::Even,
                   "10000001"
                   "11000000"
                   "11100001"
                   "11110000"
                   "11111001"
                   "11111100"
                   "11111111"
                   "00000000"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ConcealedCase {
    const char* Name;
    std::set<int> Concealed; // parity cells
    std::string Line;
    friend void PrintTo(const ConcealedCase& c, std::ostream* out) { *out << c.Name; }
};

class ParityLineTest : public KeyTest, public ::testing::WithParamInterface<ConcealedCase> {};

// A concealed parity bit takes the mask in its own place, and nothing else moves.
TEST_P(ParityLineTest, MasksTheConcealedParityBitsInPlace) {
    const ConcealedCase& c = GetParam();
    State->Key56 = MixedKey;
    AddParityBits(*State, ParityKind::Odd);
    // Takes a cell number from 1 to 64, not a group number. Being asked about a cell that is no
    // multiple of 8 fails the test.
    const auto concealed = [&c](int cell) {
        EXPECT_EQ(cell % 8, 0) << "asked for the key bit cell " << cell;
        return c.Concealed.count(cell) > 0;
    };
    EXPECT_EQ(ParityLine(State->Key64, concealed, '?'), c.Line);
    // A key that is one bit short gives an empty line, not a shortened one.
    EXPECT_EQ(ParityLine(State->Key64.substr(1), concealed, '?'), "");
}

INSTANTIATE_TEST_SUITE_P(
    Concealed, ParityLineTest,
    ::testing::Values(ConcealedCase{"None",
                                    {},
                                    "10000000 11000001 11100000 11110001 11111000 11111101 "
                                    "11111110 00000001 "},
                      ConcealedCase{"FirstAndLast",
                                    {8, 64},
                                    "1000000? 11000001 11100000 11110001 11111000 11111101 "
                                    "11111110 0000000? "},
                      ConcealedCase{"All",
                                    {8, 16, 24, 32, 40, 48, 56, 64},
                                    "1000000? 1100000? 1110000? 1111000? 1111100? 1111110? "
                                    "1111111? 0000000? "}),
    [](const auto& info) { return std::string(info.param.Name); });

// The key bit cells hold a key once every one of them holds a bit; their starting numbers,
// the cell 1's "1" among them, are none.
TEST_F(KeyTest, KeyInCellsIsTheKeyThatTheKeyBitCellsShow) {
    EXPECT_EQ(KeyInCells(Cells), "");
    State->Key56 = MixedKey;
    AddParityBits(*State, ParityKind::Even);
    ShowKeyBits(*State, Cells);
    EXPECT_EQ(KeyInCells(Cells), State->Key64);
    // One cell without a bit is enough to void the whole key, whether it shows its starting text
    // again or a mask.
    Cells.SetCellText(CellGrid::KeyBitEdits, 64, StartingCellText(CellGrid::KeyBitEdits, 64));
    EXPECT_EQ(KeyInCells(Cells), "");
    Cells.SetCellText(CellGrid::KeyBitEdits, 64, "?");
    EXPECT_EQ(KeyInCells(Cells), "");
}

TEST_F(KeyTest, EveryGroupGetsTheParityOfItsKind) {
    // Eleven draws against groups of seven: the groups start at script places 0, 7, 3, 10, 6, 2, 9
    // and 5, so no two start alike. The first has four ones and the second five, so both parities
    // are put to the test.
    ScriptedRandom random({1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1});
    GenerateKey(*State, random);
    for (ParityKind kind : {ParityKind::Odd, ParityKind::Even}) {
        AddParityBits(*State, kind);
        // Ends the test if the key is short, as the iterators below would run past its end.
        ASSERT_EQ(State->Key64.size(), 64u);
        for (int g = 0; g < 8; ++g) {
            const auto ones =
                std::count(State->Key64.begin() + 8 * g, State->Key64.begin() + 8 * g + 8, '1');
            EXPECT_EQ(ones % 2, kind == ParityKind::Odd ? 1 : 0) << "group " << g + 1;
            EXPECT_EQ(State->Key64.substr(8 * g, 7), State->Key56.substr(7 * g, 7));
        }
    }
}

TEST_F(KeyTest, SevenBitGroupText) {
    const std::string key = MixedKey;
    const std::string groups = SevenBitGroupText(key);
    // 56 bits and 7 blanks between the groups; unlike in the parity line, no blank follows the
    // eighth group.
    ASSERT_EQ(groups.size(), 63u);
    for (std::size_t i = 1; i <= 63; ++i)
        EXPECT_EQ(groups[i - 1] == ' ', i % 8 == 0) << i;
    EXPECT_EQ(groups.substr(0, 16), "1000000 1100000 ");
    // The seven blanks come even when bits are missing: no bits give 7 characters, four bits give
    // 4 + 7 = 11.
    EXPECT_EQ(SevenBitGroupText(""), "       ");
    EXPECT_EQ(SevenBitGroupText("1010"), "1010       ");
}

TEST_F(KeyTest, KeyBitCellsAndPermutedChoiceFollowTheStandard) {
    // Each key position carries a marker so that a wrong source shows.
    for (int source = 1; source <= 64; ++source) {
        // Key64 is set directly, without AddParityBits, so that a single 1 can stand in each of
        // the 64 places. When it stands in a parity place such as 8, no PC-1 cell may show it.
        State->Key64.assign(64, '0');
        State->Key64[source - 1] = '1';
        CellStore cells;
        ShowKeyBits(*State, cells);
        ShowKeyPermutation(*State, cells);
        EXPECT_EQ(cells.CellText(CellGrid::KeyBitEdits, source), "1");
        for (int n = 1; n <= 56; ++n)
            EXPECT_EQ(cells.CellText(CellGrid::KeyPermutationPanels, n),
                      PermutedChoice1[n - 1] == source ? "1" : "0");
    }
    // The table falls into two halves of 28: entries 0 and 27 are the ends of block C, entries 28
    // and 55 those of block D.
    EXPECT_EQ(PermutedChoice1[0], 57);
    EXPECT_EQ(PermutedChoice1[27], 36);
    EXPECT_EQ(PermutedChoice1[28], 63);
    EXPECT_EQ(PermutedChoice1[55], 4);
}

TEST_F(KeyTest, PermutedChoiceTableFollowsTheColumnRule) {
    // Works the table out from a rule, so that a wrong number in the fixed table shows. The first
    // entry is row 8, column 1: 8 * 7 + 1 = 57. std::equal runs over these 56 entries and needs at
    // least as many in the other table.
    const std::vector<int> expected = testing::PermutedChoice1ByColumns();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), PermutedChoice1.begin()));
}

TEST_F(KeyTest, ChangingParityKindTouchesOnlyParityCells) {
    State->Key56 = MixedKey;
    AddParityBits(*State, ParityKind::Odd);
    ShowKeyBits(*State, Cells);
    ShowKeyPermutation(*State, Cells);
    const auto before = Cells.Texts;

    AddParityBits(*State, ParityKind::Even);
    ShowKeyBits(*State, Cells);
    ShowKeyPermutation(*State, Cells);
    for (const auto& [where, text] : Cells.Texts) {
        // The odd and the even parity bit of a group are opposites, so all eight parity cells must
        // change. The other 56 key bit cells and the PC-1 cells must not, as PC-1 takes no parity
        // bit.
        const bool parityCell = where.first == CellGrid::KeyBitEdits && where.second % 8 == 0;
        EXPECT_EQ(text != before.at(where), parityCell)
            << static_cast<int>(where.first) << " " << where.second;
    }
}

TEST_F(KeyTest, NoWholeKeyLeavesCellsAndGivesEmptyLine) {
    for (const std::string& key : {std::string(), std::string(55, '1'), std::string(57, '1')}) {
        State->Key56 = key;
        // A full Key64 is put in first, so that finding it empty afterwards proves that
        // AddParityBits clears it when Key56 is not 56 bits long.
        State->Key64 = std::string(64, '1');
        EXPECT_EQ(AddParityBits(*State, ParityKind::Odd), "");
        EXPECT_TRUE(State->Key64.empty());
        ShowKeyBits(*State, Cells);
        ShowKeyPermutation(*State, Cells);
        EXPECT_EQ(KeyBitCellText(*State, 1), "");
    }
    // Covers all three rounds, as they share the cells: with an empty Key64 neither Show function
    // writes anything.
    EXPECT_TRUE(Cells.Writes.empty());
}

TEST_F(KeyTest, NewKeyKeepsOldParityUntilRebuilt) {
    ScriptedRandom random({1});
    State->Key56 = std::string(56, '0');
    AddParityBits(*State, ParityKind::Odd);
    // Key56 now holds 56 ones, but Key64 still belongs to the key of zeros. A caller has to run
    // AddParityBits after GenerateKey before it shows the new key.
    GenerateKey(*State, random);
    EXPECT_EQ(State->Key64, Repeat("00000001", 8));
}

} // namespace
} // namespace bitlupe
