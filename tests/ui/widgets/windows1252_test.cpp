// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/windows1252.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Converts between Windows-1252 bytes and Unicode text in both directions and compares each result
// with fixed expectations. The round trips show that no two codes share a character and that
// nothing is lost, the tables then show that the characters are the right ones, and the last tests
// cover how characters without a code are reported. The helper below builds the 256 byte values in
// ascending order, starting with a zero byte that std::string keeps.
std::string AllCodes() {
    std::string bytes;
    for (int code = 0; code < 256; ++code)
        bytes.push_back(static_cast<char>(code));
    return bytes;
}

TEST(Windows1252Test, EveryCodeRoundTripsAloneAndTogether) {
    std::set<char16_t> seen;
    for (int code = 0; code < 256; ++code) {
        // Length and character are given explicitly, so code 0 makes a string of one byte rather
        // than an empty one.
        const std::string byte(1, static_cast<char>(code));
        const QString text = FromWindows1252(byte);
        ASSERT_EQ(text.size(), 1) << code;
        // The insertion reports false if an earlier code already gave this character.
        EXPECT_TRUE(seen.insert(text[0].unicode()).second) << "code " << code << " not distinct";
        const TEncodeResult back = ToWindows1252(text);
        EXPECT_TRUE(back.Ok) << code;
        EXPECT_EQ(back.Bytes, byte) << code;
    }
    const TEncodeResult all = ToWindows1252(FromWindows1252(AllCodes()));
    EXPECT_TRUE(all.Ok);
    EXPECT_EQ(all.Bytes, AllCodes());
}

// Five codes in the table, such as 0x81, map to the control character of the same value, while
// 0x80 and 0x9F map far outside the byte range.
TEST(Windows1252Test, MapsCodesToTheirCharacters) {
    const struct {
        unsigned char Code;
        char16_t Unicode;
    } cases[] = {
        {0x00, 0x0000}, {0x0D, 0x000D}, {0x41, u'A'},   {0x80, 0x20AC}, {0x81, 0x0081},
        {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D}, {0x9F, 0x0178},
        {0xA0, 0x00A0}, {0xE4, u'ä'},   {0xFC, u'ü'},   {0xDF, u'ß'},   {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        // The single-code and string overloads are checked against the same table, so they cannot
        // drift apart on these codes.
        EXPECT_EQ(FromWindows1252(c.Code).unicode(), c.Unicode) << int(c.Code);
        const std::string bytes(1, static_cast<char>(c.Code));
        EXPECT_EQ(FromWindows1252(bytes), QString(QChar(c.Unicode))) << int(c.Code);
    }
}

// Codes 128 to 159 as the code page chart draws them, written as UTF-8 text here rather than as
// code points, so that the check shares nothing with the mapping's own table.
TEST(Windows1252Test, CodesFrom128To159AreTheCodePagesCharacters) {
    std::string codes;
    for (int code = 128; code < 160; ++code)
        codes.push_back(static_cast<char>(code));
    const QString chart = QString::fromUtf8("€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                                            "\u0090‘’“”•–—˜™š›œ\u009DžŸ");
    // One UTF-16 unit per code is needed for the comparison by position. A character missing from
    // the chart would otherwise shift those after it.
    ASSERT_EQ(chart.size(), 32);
    EXPECT_EQ(FromWindows1252(codes), chart);
    const TEncodeResult back = ToWindows1252(chart);
    EXPECT_TRUE(back.Ok);
    EXPECT_EQ(back.Bytes, codes);
}

// The index counts from 1: in "a", emoji, "b" the bad character is at 2. A surrogate pair counts
// as one character and gives one question mark, and a lone surrogate is reported in the same way.
// Encoding goes on after the first bad character, so later ones become question marks too, but
// only the first is reported.
TEST(Windows1252Test, ReportsFirstCharacterWithoutCode) {
    const struct {
        QString Text;
        qsizetype Index;
        QString Bad;
        std::string Bytes;
    } cases[] = {
        {QString::fromUtf8("a\U0001F600b"), 2, QString::fromUtf8("\U0001F600"), "a?b"},
        {QString::fromUtf8("\U0001F600\U0001F600x中"), 1, QString::fromUtf8("\U0001F600"), "??x?"},
        {QString::fromUtf8("ä€\U0001F600中"), 3, QString::fromUtf8("\U0001F600"), "\xE4\x80??"},
        {QString::fromUtf8("Grüße 中文"), 7, QString::fromUtf8("中"), "Gr\374\337e ??"},
        // U+0080 is not the euro sign's code point; only U+20AC is.
        {QString(QChar(0x0080)), 1, QString(QChar(0x0080)), "?"},
        {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), 2, QString(QChar(0xD800)),
         "x?y"},
    };
    for (const auto& c : cases) {
        const TEncodeResult result = ToWindows1252(c.Text);
        EXPECT_FALSE(result.Ok) << c.Text.toStdString();
        EXPECT_EQ(result.FirstBadIndex, c.Index) << c.Text.toStdString();
        EXPECT_EQ(result.FirstBadCharacter, c.Bad) << c.Text.toStdString();
        EXPECT_EQ(result.Bytes, c.Bytes) << c.Text.toStdString();
    }
}

TEST(Windows1252Test, EncodableTextReportsNoBadCharacter) {
    const TEncodeResult result = ToWindows1252(QString::fromUtf8("Schließen € “x” \u00A0"));
    EXPECT_TRUE(result.Ok);
    // Because positions count from 1, 0 is free to mean that no bad character was found.
    EXPECT_EQ(result.FirstBadIndex, 0);
    EXPECT_TRUE(result.FirstBadCharacter.isEmpty());
    // The bytes are in octal because such an escape ends after three digits, whereas a hexadecimal
    // one would take the following "e" as another digit.
    EXPECT_EQ(result.Bytes, "Schlie\337en \200 \223x\224 \240");
}

} // namespace
