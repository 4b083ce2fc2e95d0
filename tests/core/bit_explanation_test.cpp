// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bit_explanation.h"
#include "core/block_views.h"
#include "core/characters.h"
#include "tests/core/test_support.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string_view>

namespace bitlupe {
namespace {

using testing::CellStore;
using testing::IpSource;
using testing::PermutedChoice1ByColumns;
using testing::ScriptedRandom;

// The window's starting text, in Windows-1252: 92 characters, so four are added.
const std::string StartingText = "Verschiebe niemals auf morgen, was sich \r\n"
                                 "auch m\xFChelos auf \xFC"
                                 "bermorgen verschieben \r\n"
                                 "l\xE4sst.\r\n";

// The longest text the window converts, the words repeated without a line break.
const std::string LongestText = [] {
    // The phrase is 32 characters, four blocks exactly, so block 2 of this text is characters 9 to
    // 16, "zeigt DE".
    const std::string_view words = "Bitlupe zeigt DES Bit fuer Bit. ";
    std::string text(MaxCharCount, ' ');
    // The index wraps with the length of the phrase, so the last repeat may be cut off and the
    // text still has exactly MaxCharCount characters.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = words[i % words.size()];
    return text;
}();

// What the conversion adds for each draw: the code 32 + draw.
const std::vector<int> PaddingDraws = {0, 222, 33, 1, 94, 200, 65};
// Eleven draws serve 56 key bits by starting over. As 11 and 7 share no factor, each of the eight
// groups starts at another place in the list, and a mixed-up group shows.
const std::vector<int> KeyDraws = {1, 0, 1, 1, 0, 0, 1, 0, 1, 1, 1};

// One run of the parameterized tests: a text, the block to look at, and how the key is made.
// Parity has no effect when MakeKey is false.
struct Lesson {
    const char* Name;
    std::string Input; // Windows-1252
    // Counted from 1, as the program counts its blocks; the character arithmetic below subtracts
    // 1.
    std::int32_t Block;
    bool MakeKey;
    ParityKind Parity;
    // GoogleTest finds this by argument-dependent lookup and prints the lesson's name in messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.Name; }
};

// The lesson's own arithmetic, without the program's tables.
struct Expected {
    std::string Text; // input and padding
    // Groups of seven drawn bits, each followed by its parity bit, 64 characters in all; stays
    // empty for a lesson without a key.
    std::string Key64;

    // Characters count from 1. The cast keeps codes above 127 positive where char is signed: \xFC
    // is 252, not -4.
    std::uint8_t Code(std::size_t character) const {
        return static_cast<std::uint8_t>(Text[character - 1]);
    }
};

// Repeats by hand what SetUp has the program do, from the same draws. "DES" gets five characters,
// codes 32, 254, 65, 33 and 126, to fill its only block.
Expected Work(const Lesson& lesson) {
    Expected expected{lesson.Input, {}};
    // A text that already fills its blocks gets nothing. At most seven characters are added, so
    // the seven draws suffice without starting over.
    for (std::size_t draw = 0; expected.Text.size() % 8 != 0; ++draw)
        expected.Text.push_back(static_cast<char>(32 + PaddingDraws[draw % PaddingDraws.size()]));
    if (!lesson.MakeKey)
        return expected;
    for (int group = 0; group < 8; ++group) {
        int ones = 0;
        for (int bit = 0; bit < 7; ++bit) {
            // The draws run on across the groups: group 0 uses draws 0 to 6, group 1 starts at
            // draw 7.
            const int draw = KeyDraws[static_cast<std::size_t>(7 * group + bit) % KeyDraws.size()];
            expected.Key64.push_back(draw == 1 ? '1' : '0');
            ones += draw;
        }
        const bool odd = lesson.Parity == ParityKind::Odd;
        // The added bit is 1 when the ones so far have the wrong parity. Group 0 is 1011001 with
        // four ones: odd parity adds 1 to make five, even parity adds 0.
        expected.Key64.push_back((ones % 2 == 0) == odd ? '1' : '0');
    }
    return expected;
}

// Highest bit first, the order in which the lesson numbers the bits of a character: 109 becomes
// 01101101.
std::string Binary(std::uint8_t code) {
    std::string bits;
    for (int bit = 7; bit >= 0; --bit)
        bits.push_back((code >> bit) & 1 ? '1' : '0');
    return bits;
}

// The name the explanation gives the characters of these lessons.
std::string Named(std::uint8_t code) {
    // Codes without a visible shape are spelled as words and must be looked up before the quoting
    // below, which would put the bare control character or blank into the line.
    struct Word {
        std::uint8_t Code;
        const char* Text;
    };
    for (const Word& word :
         {Word{10, "Zeilenvorschub LF"}, Word{13, "Wagenrücklauf CR"}, Word{32, "Leerzeichen"}})
        if (word.Code == code)
            return word.Text;
    // Only codes whose character is the same in Windows-1252 and Latin-1 can be turned into UTF-8
    // below. A new lesson with a code such as 128 fails here, instead of comparing against a wrong
    // name.
    EXPECT_TRUE((code > 32 && code < 127) || code >= 161) << "no word for code " << int(code);
    std::string character;
    if (code < 128) {
        character.push_back(static_cast<char>(code));
    } else {
        // Two-byte UTF-8: the top two bits go into the lead byte, the low six into the next. 252
        // gives 0xC3 0xBC. The shift binds tighter than the or.
        character.push_back(static_cast<char>(0xC0 | code >> 6));
        character.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return "„" + character + "“";
}

// Brings the program's state to the point a lesson describes; each test then compares ReasonFor
// and ExplainBit with what Work computed independently.
class ExplanationTest : public ::testing::TestWithParam<Lesson> {
protected:
    // The order matters: the block's bits exist only after the conversion, and the parity bits are
    // computed from a key that must already be there.
    void SetUp() override {
        const Lesson& lesson = GetParam();
        ScriptedRandom padding(PaddingDraws);
        ConvertInput(*State, lesson.Input, padding);
        SelectBlock(*State, lesson.Block, Cells);
        if (lesson.MakeKey) {
            // A script of its own, so that the number of padding characters drawn before cannot
            // shift the key. Work likewise reads both lists from their start.
            ScriptedRandom key(KeyDraws);
            GenerateKey(*State, key);
            AddParityBits(*State, lesson.Parity);
        }
    }

    std::unique_ptr<TDesState> State = std::make_unique<TDesState>();
    CellStore Cells;
};

// Both grids share the expected source, because L0 begins with the same eight bits as IP; only the
// sentence differs.
TEST_P(ExplanationTest, TheIpRowAndL0NameTheirSourceCharacterAndBit) {
    const Lesson& lesson = GetParam();
    const Expected expected = Work(lesson);
    for (const CellGrid grid : {CellGrid::IPBitPanels, CellGrid::HalvesPanels}) {
        for (int n = 1; n <= 8; ++n) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(grid) << " cell " << n);
            // Position within the block, 1 to 64. Cell 1 reads 58, which is character (58 - 1) / 8
            // + 1 = 8 and, below, bit 57 % 8 + 1 = 2.
            const int position = IpSource(1, n);
            const int character = (position - 1) / 8 + 1;
            // From the block's character to the text's: character 8 of block 6 is 8 * 5 + 8 = 48.
            const std::size_t inText = 8 * static_cast<std::size_t>(lesson.Block - 1) + character;
            const int bit = (position - 1) % 8 + 1;
            const std::uint8_t code = expected.Code(inText);
            // Bit 1 is the highest, so bit 2 is found by shifting right by 6.
            const char value = (code >> (8 - bit)) & 1 ? '1' : '0';

            const std::optional<TBitReason> reason = ReasonFor(*State, grid, n);
            // Ends the test here, since the lines below dereference the optional.
            ASSERT_TRUE(reason.has_value());
            EXPECT_EQ(reason->BlockPosition, position);
            EXPECT_EQ(reason->BlockCharacter, character);
            EXPECT_EQ(reason->TextCharacter, inText);
            EXPECT_EQ(reason->Code, code);
            EXPECT_EQ(reason->CodeBits, Binary(code));
            EXPECT_EQ(reason->CharacterBit, bit);
            EXPECT_EQ(reason->Bit, value);

            // In block 1 the place in the block and in the text are the same number, so the
            // sentence names it just once.
            const std::string where =
                lesson.Block > 1 ? " des Blocks, im Text Zeichen " + std::to_string(inText) : "";
            const std::string line =
                grid == CellGrid::IPBitPanels
                    ? "IP-Zelle " + std::to_string(n) + " ← Position " + std::to_string(position) +
                          " des Blocks = Zeichen " + std::to_string(character) + where + " (" +
                          Named(code) + ", Code " + std::to_string(code) + " = " + Binary(code) +
                          "), Bit " + std::to_string(bit) + " → " + value
                    : "Hälften-Zelle " + std::to_string(n) + " (L0) = IP-Zelle " +
                          std::to_string(n) + " (Position " + std::to_string(position) +
                          " des Blocks) → " + value + ": L0 ist die linke Hälfte von IP";
            EXPECT_EQ(ExplainBit(*State, grid, n), line);
        }
    }
}

// A group's parity bit is its eighth cell, hence cells 8, 16 and so on to 64.
TEST_P(ExplanationTest, AParityBitNamesItsGroupItsOnesAndTheKindOfParity) {
    const Lesson& lesson = GetParam();
    const Expected expected = Work(lesson);
    for (int group = 1; group <= 8; ++group) {
        SCOPED_TRACE(group);
        const std::optional<TBitReason> reason =
            ReasonFor(*State, CellGrid::KeyBitEdits, 8 * group);
        // Without a key there is nothing to derive: no reason, and an empty explanation instead of
        // a half-filled sentence.
        if (!lesson.MakeKey) {
            EXPECT_FALSE(reason.has_value());
            EXPECT_EQ(ExplainBit(*State, CellGrid::KeyBitEdits, 8 * group), "");
            continue;
        }
        // Group 2 takes characters 9 to 15 of the key, offset 8, and its parity bit is the 16th,
        // index 15.
        const std::string seven = expected.Key64.substr(8 * static_cast<std::size_t>(group - 1), 7);
        const int ones = static_cast<int>(std::count(seven.begin(), seven.end(), '1'));
        const char parity = expected.Key64[8 * static_cast<std::size_t>(group) - 1];
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(reason->Group, group);
        EXPECT_EQ(reason->GroupBits, seven);
        EXPECT_EQ(reason->Ones, ones);
        EXPECT_EQ(reason->Parity, lesson.Parity);
        EXPECT_EQ(reason->Bit, parity);
        // The noun follows the count: "1 Eins", but "0 Einsen" and "5 Einsen".
        EXPECT_EQ(ExplainBit(*State, CellGrid::KeyBitEdits, 8 * group),
                  "Gruppe " + std::to_string(group) + ": " + seven + " hat " +
                      std::to_string(ones) + (ones == 1 ? " Eins" : " Einsen") + "; " +
                      (lesson.Parity == ParityKind::Odd ? "ungerade" : "gerade") +
                      " Parität → Paritätsbit " + parity + " (Schlüsselbit " +
                      std::to_string(8 * group) + ")");
    }
}

TEST_P(ExplanationTest, APermutedChoiceCellNamesItsKeyBitWithGroupAndPlace) {
    const Lesson& lesson = GetParam();
    const Expected expected = Work(lesson);
    // The expected positions come from the test support's column rule, so a slip in the program's
    // own table would show as a difference.
    const std::vector<int> positions = PermutedChoice1ByColumns();
    for (int n = 1; n <= 56; ++n) {
        SCOPED_TRACE(n);
        const std::optional<TBitReason> reason =
            ReasonFor(*State, CellGrid::KeyPermutationPanels, n);
        if (!lesson.MakeKey) {
            EXPECT_FALSE(reason.has_value());
            continue;
        }
        const int position = positions[static_cast<std::size_t>(n - 1)];
        // Key bit 25 is group (25 - 1) / 8 + 1 = 4, place 24 % 8 + 1 = 1.
        const int group = (position - 1) / 8 + 1;
        const int place = (position - 1) % 8 + 1;
        const char bit = expected.Key64[static_cast<std::size_t>(position - 1)];
        ASSERT_TRUE(reason.has_value());
        EXPECT_EQ(reason->KeyPosition, position);
        EXPECT_EQ(reason->Group, group);
        EXPECT_EQ(reason->Place, place);
        // Parity bits sit at place 8 of their group, so a place of 8 would mean that one had
        // slipped in.
        EXPECT_LE(place, 7) << "a parity bit never reaches PC-1";
        EXPECT_EQ(reason->Bit, bit);
        // Cells 1 to 28 belong to the C half and 29 to 56 to the D half; the text must switch
        // exactly between 28 and 29.
        EXPECT_EQ(ExplainBit(*State, CellGrid::KeyPermutationPanels, n),
                  "PC-1-Zelle " + std::to_string(n) +
                      (n <= 28 ? " (Key-Block C)" : " (Key-Block D)") + " ← Schlüsselbit " +
                      std::to_string(position) + " (Gruppe " + std::to_string(group) + ", Stelle " +
                      std::to_string(place) + ") → " + bit +
                      "; die Paritätsbits 8, 16, … 64 fallen weg");
    }
}

// Only the derived cells have a reason; the bits copied from the text and the key have none.
TEST_P(ExplanationTest, CopiedAndUnfilledCellsHaveNone) {
    // Goes through every cell of every grid, so a reason given for one cell too many fails just as
    // a missing one does.
    for (const CellGrid grid : AllCellGrids)
        for (int n = 1; n <= Describe(grid).Count; ++n) {
            // The IP and L0 cells depend only on the text and have a reason even in the lesson
            // without a key; past cell 8 those grids have none.
            const bool derived =
                (grid == CellGrid::IPBitPanels && n <= 8) ||
                (grid == CellGrid::HalvesPanels && n <= 8) ||
                (grid == CellGrid::KeyBitEdits && n % 8 == 0 && GetParam().MakeKey) ||
                (grid == CellGrid::KeyPermutationPanels && GetParam().MakeKey);
            EXPECT_EQ(ReasonFor(*State, grid, n).has_value(), derived)
                << static_cast<int>(grid) << " cell " << n;
        }
}

// Runs each TEST_P above once per lesson. The last argument names the runs after the lessons, so
// names must be unique and made of characters GoogleTest allows in a test name.
INSTANTIATE_TEST_SUITE_P(
    Lessons, ExplanationTest,
    ::testing::Values(
        Lesson{"StartingTextOddParity", StartingText, 1, true, ParityKind::Odd},
        Lesson{"ThirdBlockEvenParity", StartingText, 3, true, ParityKind::Even},
        // Characters 41 to 48: CR, LF, then "auch m" with its blank.
        Lesson{"LineBreakAndBlankInTheBlock", StartingText, 6, true, ParityKind::Odd},
        // The last block: "t.", CR, LF and the four added characters, the first a blank.
        Lesson{"AddedCharactersInTheLastBlock", StartingText, 12, true, ParityKind::Even},
        Lesson{"NoKeyYet", StartingText, 2, false, ParityKind::Odd},
        Lesson{"ShortTextOddParity", "DES", 1, true, ParityKind::Odd},
        Lesson{"LineBreaksUmlautsEvenParity",
               "Gr\xFC\xDF"
               "e\r\naus K\xF6ln\r\n\xC4\xD6\xDC \xDF",
               2, true, ParityKind::Even},
        Lesson{"LongestText", LongestText, 2, true, ParityKind::Odd},
        // A key made, the lesson reset and decryption chosen: the state keeps the text's first
        // block and the key, and the parity is added to that key.
        Lesson{"DecryptMakesNoKey", StartingText, 1, true, ParityKind::Odd}),
    [](const auto& info) { return std::string(info.param.Name); });

// The lines as the class reads them, for the window's starting text.
TEST(ExplanationLineTest, ReadsAsWritten) {
    // The expected lines below are written out in full rather than assembled, so they also catch
    // an error that the assembled sentences above would share with the program.
    auto state = std::make_unique<TDesState>();
    ScriptedRandom padding(PaddingDraws);
    ConvertInput(*state, StartingText, padding);
    CellStore cells;
    SelectBlock(*state, 6, cells);
    // Set by hand instead of drawn, to have groups with five ones, none and a single one, which
    // need different wording or parity.
    state->Key56 = "1011011"
                   "0000000"
                   "1111111"
                   "1000000"
                   "0110110"
                   "1010101"
                   "0011001"
                   "1110001";
    AddParityBits(*state, ParityKind::Odd);
    struct Line {
        CellGrid Grid;
        int Cell;
        const char* Text;
    };
    for (const Line& line : {
             // Block 6 is characters 41 to 48: CR, LF, "auch m".
             Line{CellGrid::IPBitPanels, 8,
                  "IP-Zelle 8 ← Position 2 des Blocks = Zeichen 1 des Blocks, im Text Zeichen 41 "
                  "(Wagenrücklauf CR, Code 13 = 00001101), Bit 2 → 0"},
             Line{CellGrid::IPBitPanels, 7,
                  "IP-Zelle 7 ← Position 10 des Blocks = Zeichen 2 des Blocks, im Text Zeichen "
                  "42 (Zeilenvorschub LF, Code 10 = 00001010), Bit 2 → 0"},
             Line{CellGrid::IPBitPanels, 1,
                  "IP-Zelle 1 ← Position 58 des Blocks = Zeichen 8 des Blocks, im Text Zeichen "
                  "48 („m“, Code 109 = 01101101), Bit 2 → 1"},
             Line{CellGrid::HalvesPanels, 3,
                  "Hälften-Zelle 3 (L0) = IP-Zelle 3 (Position 42 des Blocks) → 1: L0 ist die "
                  "linke Hälfte von IP"},
             Line{CellGrid::KeyBitEdits, 8,
                  "Gruppe 1: 1011011 hat 5 Einsen; ungerade Parität → Paritätsbit 0 "
                  "(Schlüsselbit 8)"},
             Line{CellGrid::KeyBitEdits, 16,
                  "Gruppe 2: 0000000 hat 0 Einsen; ungerade Parität → Paritätsbit 1 "
                  "(Schlüsselbit 16)"},
             Line{CellGrid::KeyBitEdits, 32,
                  "Gruppe 4: 1000000 hat 1 Eins; ungerade Parität → Paritätsbit 0 "
                  "(Schlüsselbit 32)"},
             Line{CellGrid::KeyPermutationPanels, 5,
                  "PC-1-Zelle 5 (Key-Block C) ← Schlüsselbit 25 (Gruppe 4, Stelle 1) → 1; die "
                  "Paritätsbits 8, 16, … 64 fallen weg"},
             Line{CellGrid::KeyPermutationPanels, 56,
                  "PC-1-Zelle 56 (Key-Block D) ← Schlüsselbit 4 (Gruppe 1, Stelle 4) → 1; die "
                  "Paritätsbits 8, 16, … 64 fallen weg"},
         })
        EXPECT_EQ(ExplainBit(*state, line.Grid, line.Cell), line.Text);

    // Block 1 of the starting text, "Verschie": no second character count.
    SelectBlock(*state, 1, cells);
    // Position 42 is character 41 / 8 + 1 = 6, bit 41 % 8 + 1 = 2.
    EXPECT_EQ(ExplainBit(*state, CellGrid::IPBitPanels, 3),
              "IP-Zelle 3 ← Position 42 des Blocks = Zeichen 6 („h“, Code 104 = 01101000), "
              "Bit 2 → 1");
}

// The kind of parity comes from the group itself, not from a choice elsewhere: a key whose
// groups were made with different kinds explains each group by its own.
TEST(ExplanationLineTest, EachGroupTellsItsOwnKindOfParity) {
    auto state = std::make_unique<TDesState>();
    // The key is set directly, since AddParityBits gives all groups one kind. The 48 ones only
    // fill it up to the 64 characters that a reason requires.
    state->Key64 = "10110100" // 4 ones: even
                   "10110101" // 5 ones: odd
                   + std::string(48, '1');
    const auto first = ReasonFor(*state, CellGrid::KeyBitEdits, 8);
    const auto second = ReasonFor(*state, CellGrid::KeyBitEdits, 16);
    ASSERT_TRUE(first && second);
    // The kind is read off all eight bits of the group, parity bit included: four ones are even,
    // five are odd.
    EXPECT_EQ(first->Parity, ParityKind::Even);
    EXPECT_EQ(first->Bit, '0');
    EXPECT_EQ(second->Parity, ParityKind::Odd);
    EXPECT_EQ(second->Bit, '1');
}

TEST(ExplanationLineTest, NoBitsForTheBlockNoReason) {
    auto state = std::make_unique<TDesState>();
    EXPECT_FALSE(ReasonFor(*state, CellGrid::IPBitPanels, 1).has_value());
    ScriptedRandom padding(PaddingDraws);
    // Exactly eight characters: one block, and no padding is drawn.
    ConvertInput(*state, "ABCDEFGH", padding);
    for (const std::int32_t block : {0, 2, -1}) {
        // Set directly, without SelectBlock, so the refusal must come from ReasonFor itself.
        state->CurrentBlock = block;
        EXPECT_FALSE(ReasonFor(*state, CellGrid::HalvesPanels, 1).has_value()) << block;
    }
    // The counter-check: the same state with the valid block has a reason, so it was the block
    // number that prevented it.
    state->CurrentBlock = 1;
    EXPECT_TRUE(ReasonFor(*state, CellGrid::HalvesPanels, 1).has_value());
    // One character short. PC-1 cell 1 reads key bit 57, which is present, so the result shows
    // that the key must be complete.
    state->Key64 = std::string(63, '1');
    EXPECT_FALSE(ReasonFor(*state, CellGrid::KeyPermutationPanels, 1).has_value());
}

// Windows-1252 to UTF-8: Latin-1 where the code page agrees with it, its own characters in
// 128 to 159, and a word for what shows nothing.
TEST(CharacterTest, CodesBecomeUtf8AndWords) {
    struct Case {
        std::uint8_t Code;
        // A string_view because the expected bytes of code 0 are a single NUL, which a plain C
        // string would lose.
        std::string_view Utf8;
        const char* Name;
    };
    for (const Case& c :
         {Case{65, "A", "„A“"}, Case{252, "\xC3\xBC", "„\xC3\xBC“"},
          Case{223, "\xC3\x9F", "„\xC3\x9F“"}, Case{128, "\xE2\x82\xAC", "„€“"},
          Case{150, "\xE2\x80\x93", "„–“"}, Case{159, "\xC5\xB8", "„Ÿ“"},
          Case{13, "\r", "Wagenrücklauf CR"}, Case{10, "\n", "Zeilenvorschub LF"},
          Case{32, " ", "Leerzeichen"}, Case{9, "\t", "Tabulator"},
          Case{160, "\xC2\xA0", "geschütztes Leerzeichen"},
          Case{173, "\xC2\xAD", "weicher Trennstrich"},
          Case{0, std::string_view("\0", 1), "Steuerzeichen"}, Case{127, "\x7F", "Steuerzeichen"},
          Case{129, "\xC2\x81", "Steuerzeichen"}}) {
        SCOPED_TRACE(int(c.Code));
        EXPECT_EQ(Windows1252ToUtf8(c.Code), c.Utf8);
        EXPECT_EQ(CharacterName(c.Code), c.Name);
    }
    // The second argument asks for the short form, which shortens the word for a control character
    // and leaves a visible character as it is.
    EXPECT_EQ(CharacterName(13, true), "CR");
    EXPECT_EQ(CharacterName(65, true), "„A“");
}

} // namespace
} // namespace bitlupe
