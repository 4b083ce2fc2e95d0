// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/windows1252.h"

#include <array>

namespace {

// The characters of codes 128 to 159; every other code is the Latin-1 character of the same
// number. The table is the code page itself, not Qt's codec, which some Qt builds lack (without
// ICU it decodes as Latin-1). The five codes the code page leaves undefined keep their C1 code
// points, so that every byte value has a character of its own.
constexpr std::array<char16_t, 32> HighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 128-135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 136-143
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 144-151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 152-159
};

constexpr std::array<QChar, 256> BuildToUnicode() {
    std::array<QChar, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[code] = code >= 0x80 && code < 0xA0 ? QChar(HighCodes[code - 0x80])
                                                  : QChar(static_cast<char16_t>(code));
    return table;
}

constexpr std::array<QChar, 256> ToUnicode = BuildToUnicode();

// The code of a character, or -1 when the code page has none.
constexpr int CodeOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < static_cast<int>(HighCodes.size()); ++i)
        if (HighCodes[i] == c)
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
    for (const char byte : bytes)
        *out++ = ToUnicode[static_cast<unsigned char>(byte)];
    return text;
}

TEncodeResult ToWindows1252(QStringView text) {
    TEncodeResult result;
    result.Bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++position;
        const QChar c = text[i];
        qsizetype length = 1;
        int code = -1;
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
