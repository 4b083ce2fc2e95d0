// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>
#include <string_view>

// Text of the program is 8-bit Windows-1252; a character's code is its byte value.
// Every one of the 256 byte values maps to its own QChar and back, the five codes that
// Windows-1252 leaves undefined (129, 141, 143, 144, 157) included.

struct TEncodeResult {
    std::string Bytes;           // unencodable characters are replaced by '?'
    bool Ok = true;              // every character had a Windows-1252 code
    qsizetype FirstBadIndex = 0; // 1-based, counted in characters (code points); 0 if Ok
    QString FirstBadCharacter;   // the whole code point, e.g. both halves of a surrogate pair
};

QChar FromWindows1252(unsigned char code);
QString FromWindows1252(std::string_view bytes);
TEncodeResult ToWindows1252(QStringView text);
