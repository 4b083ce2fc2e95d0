// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/windows1252.h"

#include "core/characters.h"

#include <array>

namespace {

// The code page itself (core/characters.h), not Qt's codec, which some Qt builds lack (without
// ICU it decodes as Latin-1).
using bitlupe::Windows1252HighCodes;

constexpr std::array<QChar, 256> BuildToUnicode() {
    std::array<QChar, 256> table{};
    // An int counter, since a std::uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code)
        table[code] = QChar(bitlupe::Windows1252CodePoint(static_cast<std::uint8_t>(code)));
    return table;
}

constexpr std::array<QChar, 256> ToUnicode = BuildToUnicode();

// The code of a character, or -1 when the code page has none.
constexpr int CodeOf(char16_t c) {
    // These codes equal their Unicode values; 0x80 to 0x9F are looked up instead, the place in the
    // table giving the code: the euro sign at place 0 is 0x80.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < static_cast<int>(Windows1252HighCodes.size()); ++i)
        if (Windows1252HighCodes[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QChar FromWindows1252(unsigned char code) {
    return ToUnicode[code];
}

QString FromWindows1252(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // char may be signed, and byte 0x80 would then index at -128 without the cast. One QChar per
    // byte fills the uninitialised string exactly.
    for (const char byte : bytes)
        *out++ = ToUnicode[static_cast<unsigned char>(byte)];
    return text;
}

TEncodeResult ToWindows1252(QStringView text) {
    TEncodeResult result;
    result.Bytes.reserve(static_cast<std::size_t>(text.size()));
    // Counts characters, while i counts UTF-16 units: for a, U+1F600, b the bytes are a?b,
    // FirstBadIndex is 2, and b is character 3 at unit 3, counted from 0.
    qsizetype position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++position;
        const QChar c = text[i];
        qsizetype length = 1;
        int code = -1;
        // A pair stands for a character beyond U+FFFF, where the code page has none, so code stays
        // -1 and both halves give a single '?'.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        else
            code = CodeOf(c.unicode());
        if (code >= 0) {
            result.Bytes.push_back(static_cast<char>(code));
        } else {
            result.Bytes.push_back('?');
            if (result.Ok) {
                result.Ok = false;
                result.FirstBadIndex = position;
                result.FirstBadCharacter = text.mid(i, length).toString();
            }
        }
        i += length - 1;
    }
    return result;
}
