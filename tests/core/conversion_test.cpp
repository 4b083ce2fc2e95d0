// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_state.h"
#include "tests/core/test_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace bitlupe {
namespace {

using testing::ScriptedRandom;

// Checks how ConvertInput turns a text into codes, bit patterns and counts, after filling it up to
// whole blocks of eight characters with drawn ones. The tests on this fixture pass it a state and
// a scripted source of draws, then compare the result, which carries the printable lines and the
// counts, and the state, which keeps the text, the arrays counted from 1 and the joined bit
// string. Several convert twice on one state to pin down what a later call replaces and what it
// leaves. The script holds seven draws, as many as the longest padding needs.
class ConversionTest : public ::testing::Test {
protected:
    std::unique_ptr<TDesState> State = std::make_unique<TDesState>();
    ScriptedRandom Random{{0, 222, 33, 1, 94, 200, 65}};
};

// Both texts have a fixed width, eight digits and three, with leading zeros. The line checks
// further down rely on it, as they cut entries out by position.
TEST(ByteTextTest, BinaryAndDecimalTexts) {
    struct Case {
        std::uint8_t Value;
        const char* Binary;
        const char* Decimal;
    };
    for (const Case& c : {Case{0, "00000000", "000"}, Case{9, "00001001", "009"},
                          Case{13, "00001101", "013"}, Case{65, "01000001", "065"},
                          Case{252, "11111100", "252"}, Case{255, "11111111", "255"}}) {
        // The cast prints the value as a number; a std::uint8_t would be streamed as a character.
        EXPECT_EQ(ByteToBinary(c.Value), c.Binary) << int(c.Value);
        EXPECT_EQ(ByteToDecimal(c.Value), c.Decimal) << int(c.Value);
    }
}

// Added is what is missing to the next multiple of eight: 9 characters need 7 more to make 16,
// while 8 need none, so a full block gets no extra one.
struct PaddingCase {
    std::size_t InputLength;
    std::size_t Added;
};

class PaddingTest : public ConversionTest, public ::testing::WithParamInterface<PaddingCase> {};

TEST_P(PaddingTest, FillsUpToWholeBlocksWithOneDrawPerCharacter) {
    const auto [length, added] = GetParam();
    const std::string text(length, 'a');
    const TConversionResult result = ConvertInput(*State, text, Random);

    EXPECT_FALSE(result.InputEmpty);
    ASSERT_EQ(result.AddedChars.size(), added);
    // One entry per added character, each with the bound 223, so a draw runs from 0 to 222. For
    // whole blocks the expected list is empty: no draw may be taken.
    EXPECT_EQ(Random.Asked, std::vector<int>(added, 223));
    EXPECT_EQ(State->CharCount, length + added);
    EXPECT_EQ(State->InputText, text + result.AddedChars);
    // A draw d becomes the character code d + 32. The cast keeps codes above 127 from turning
    // negative where char is signed.
    for (std::size_t i = 0; i < added; ++i)
        EXPECT_EQ(static_cast<unsigned char>(result.AddedChars[i]), Random.Draws[i] + 32);
    EXPECT_EQ(result.BlockCount, static_cast<int>((length + added) / 8));
    EXPECT_EQ(result.BlockCountText, std::to_string((length + added) / 8));
}

INSTANTIATE_TEST_SUITE_P(Lengths, PaddingTest,
                         ::testing::Values(PaddingCase{1, 7}, PaddingCase{2, 6}, PaddingCase{3, 5},
                                           PaddingCase{4, 4}, PaddingCase{5, 3}, PaddingCase{6, 2},
                                           PaddingCase{7, 1}, PaddingCase{8, 0}, PaddingCase{9, 7},
                                           PaddingCase{15, 1}, PaddingCase{16, 0},
                                           PaddingCase{92, 4}));

TEST_F(ConversionTest, PaddingCoversTheWholeRangeFromBlankTo254) {
    // Two draws serve six added characters, so the script has to start over when it runs out. They
    // are the ends of the range: 0 + 32 is a blank, 222 + 32 is 254.
    Random.Draws = {0, 222};
    const TConversionResult result = ConvertInput(*State, "ab", Random);
    ASSERT_EQ(result.AddedChars.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(result.AddedChars[0]), 32);
    EXPECT_EQ(static_cast<unsigned char>(result.AddedChars[1]), 254);
}

TEST_F(ConversionTest, DesGivesCodesBitsAndCounts) {
    const TConversionResult result = ConvertInput(*State, "DES", Random);
    // Only the start of the line is compared, since the entries after it come from the drawn
    // characters.
    EXPECT_EQ(result.CodeLine.substr(0, 12), "068 069 083 ");
    EXPECT_EQ(result.BitPatternLine.substr(0, 27), "01000100 01000101 01010011 ");
    // Three characters and five added ones make eight, and the totals follow from that: 8 * 8 = 64
    // bits, 8 * 3 = 24 code digits, 8 * 4 = 32 characters of code line and 8 * 9 = 72 of bit
    // pattern line. The line widths include the blank after each entry, the last one too.
    EXPECT_EQ(result.AddedChars.size(), 5u);
    EXPECT_EQ(result.BitCount, 64);
    EXPECT_EQ(result.BlockCountText, "1");
    EXPECT_EQ(result.CodeDigitCount, 24);
    EXPECT_EQ(result.BlockCount, 1);
    EXPECT_EQ(result.CodeLine.size(), 32u);
    EXPECT_EQ(result.BitPatternLine.size(), 72u);
    EXPECT_EQ(result.CodeLine.back(), ' ');
    EXPECT_EQ(result.BitPatternLine.back(), ' ');
}

TEST_F(ConversionTest, EveryCharacterIsConvertedInOrderIntoStateAndLines) {
    // The text holds every byte value, zero included, so no step may treat it as a string that
    // ends at a zero byte. Its 256 characters are 32 whole blocks, hence no padding.
    std::string text;
    for (int code = 0; code < 256; ++code)
        text.push_back(static_cast<char>(code));
    const TConversionResult result = ConvertInput(*State, text, Random);

    ASSERT_EQ(State->CharCount, 256);
    EXPECT_TRUE(result.AddedChars.empty());
    std::string bitString;
    // The arrays count from 1 and the lines from 0: character i has the code i - 1, its decimal
    // entry starts at 4 * (i - 1) and its bit entry at 9 * (i - 1).
    for (int i = 1; i <= 256; ++i) {
        const auto code = static_cast<std::uint8_t>(i - 1);
        EXPECT_EQ(State->CharCodes[i], code);
        EXPECT_EQ(State->CharBits[i], ByteToBinary(code));
        EXPECT_EQ(result.CodeLine.substr(4 * (i - 1), 4), ByteToDecimal(code) + " ");
        EXPECT_EQ(result.BitPatternLine.substr(9 * (i - 1), 9), ByteToBinary(code) + " ");
        bitString += ByteToBinary(code);
    }
    EXPECT_EQ(State->BitString, bitString);
}

TEST_F(ConversionTest, LineBreakIsTwoCharactersAndTabConvertsLikeAnyOther) {
    const TConversionResult result = ConvertInput(*State, "\r\n\t", Random);
    EXPECT_EQ(result.CodeLine.substr(0, 12), "013 010 009 ");
    EXPECT_EQ(result.BitPatternLine.substr(0, 27), "00001101 00001010 00001001 ");
    EXPECT_EQ(result.AddedChars.size(), 5u);
}

TEST_F(ConversionTest, BlockCountTextHasNoFraction) {
    const TConversionResult result = ConvertInput(*State, std::string(96, 'x'), Random);
    EXPECT_EQ(result.BlockCountText, "12");
    EXPECT_EQ(result.BlockCount, 12);
}

TEST_F(ConversionTest, EmptyInputAfterAConversionKeepsTheTextSide) {
    // Eight characters fill one block, so this call draws nothing, and the check of Random.Asked
    // at the end covers both calls.
    ConvertInput(*State, "DES 1977", Random);
    const std::string bits = State->BitString;
    State->CurrentBlock = 3;
    State->Key56 = "01";

    const TConversionResult result = ConvertInput(*State, "", Random);
    EXPECT_TRUE(result.InputEmpty);
    // The count drops to 0 while the text and bits of the previous conversion stay, so a reader of
    // the state must go by CharCount and not by whether BitString holds something.
    EXPECT_EQ(State->CharCount, 0);
    EXPECT_EQ(result.BitCount, 0);
    EXPECT_EQ(result.CodeDigitCount, 0);
    EXPECT_EQ(result.BlockCount, 0);
    EXPECT_EQ(result.BlockCountText, "0");
    EXPECT_TRUE(result.AddedChars.empty());
    EXPECT_TRUE(result.CodeLine.empty());
    EXPECT_TRUE(result.BitPatternLine.empty());
    EXPECT_EQ(State->InputText, "DES 1977");
    EXPECT_EQ(State->CharBits[1], "01000100");
    EXPECT_EQ(State->BitString, bits);
    EXPECT_EQ(State->CurrentBlock, 3);
    EXPECT_EQ(State->Key56, "01");
    EXPECT_TRUE(Random.Asked.empty());
}

TEST_F(ConversionTest, ShorterSecondConversionReplacesTheBitStringOnly) {
    ConvertInput(*State, std::string(16, 'A'), Random);
    ConvertInput(*State, std::string(8, 'B'), Random);
    std::string eightBs;
    for (int i = 0; i < 8; ++i)
        eightBs += "01000010";
    EXPECT_EQ(State->BitString, eightBs);
    EXPECT_EQ(State->CharCount, 8);
    // Entries 9 and 16 still belong to the first text. Only entries up to CharCount, here 8, are
    // part of the current one.
    EXPECT_EQ(State->CharCodes[9], 'A');
    EXPECT_EQ(State->CharBits[16], "01000001");
}

// A copied state is a state of its own: the arrays are not shared with the original, and
// entries above the count, never written, read as empty.
TEST_F(ConversionTest, CopiedStateHoldsItsOwnArrays) {
    ConvertInput(*State, "Bitlupe!", Random);
    TDesState copy = *State;
    ASSERT_EQ(copy.CharBits[1], "01000010");
    EXPECT_TRUE(copy.CharBits[9].empty());
    EXPECT_EQ(copy.CharBits[9].size(), 0U);
    EXPECT_EQ(copy.CharCodes[CharArraySize], 0);

    ScriptedRandom again{{0}};
    ConvertInput(copy, "zzzzzzzz", again);
    EXPECT_EQ(State->CharBits[1], "01000010");
    EXPECT_EQ(State->CharCodes[1], 'B');
    EXPECT_EQ(copy.CharBits[1], "01111010");

    // Assignment has to copy too, here over entries that already hold the bits of 'z'.
    copy = *State;
    EXPECT_EQ(copy.CharBits[1], "01000010");
    EXPECT_EQ(State->BitString.compare(0, 8, copy.CharBits[1]), 0);
}

TEST_F(ConversionTest, KeysAreLeftAlone) {
    State->Key56 = std::string(56, '1');
    State->Key64 = std::string(64, '0');
    ConvertInput(*State, "abc", Random);
    EXPECT_EQ(State->Key56, std::string(56, '1'));
    EXPECT_EQ(State->Key64, std::string(64, '0'));
}

// CharCount is the length after padding. It is read only for accepted texts, so the refused cases
// just hold 0.
struct CapacityCase {
    std::size_t InputLength;
    bool Refused;
    std::size_t CharCount;
};

class CapacityTest : public ConversionTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(CapacityTest, HoldsUpToMaxCharCountAndRefusesMore) {
    const auto [length, refused, charCount] = GetParam();
    ConvertInput(*State, "previous", Random);
    const std::string previousBits = State->BitString;

    const TConversionResult result = ConvertInput(*State, std::string(length, 'z'), Random);
    // A refused text gives a result that is not empty and holds no block.
    EXPECT_EQ(result.BlockCount == 0, refused);
    EXPECT_FALSE(result.InputEmpty);
    if (refused) {
        EXPECT_EQ(State->CharCount, 8);
        EXPECT_EQ(State->InputText, "previous");
        EXPECT_EQ(State->BitString, previousBits);
        // A refusal has to come before the first write to the arrays; otherwise entry 9 would hold
        // a character of the refused text.
        EXPECT_EQ(State->CharCodes[9], 0);
        EXPECT_TRUE(State->CharBits[9].empty());
        EXPECT_TRUE(result.CodeLine.empty());
        EXPECT_EQ(result.BlockCount, 0);
    } else {
        EXPECT_EQ(State->CharCount, charCount);
        EXPECT_EQ(result.BlockCount, static_cast<int>(charCount / 8));
        EXPECT_EQ(State->BitString.size(), 8 * charCount);
        EXPECT_EQ(result.BitPatternLine.size(), 9 * charCount);
        EXPECT_EQ(State->CharBits[charCount], ByteToBinary(State->CharCodes[charCount]));
    }
}

// The limit applies to the padded length: 65521 characters grow by 7 to 65528, which is 8191
// blocks and still fits, while 65529 would grow to 65536 and is refused.
INSTANTIATE_TEST_SUITE_P(Limits, CapacityTest,
                         ::testing::Values(CapacityCase{65521, false, 65528},
                                           CapacityCase{65528, false, 65528},
                                           CapacityCase{65529, true, 0},
                                           CapacityCase{70000, true, 0}));

} // namespace
} // namespace bitlupe
