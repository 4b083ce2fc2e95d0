// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bitlupe {

// The characters of Windows-1252 codes 128 to 159 as Unicode code points; every other code is
// the Latin-1 character of the same number. The five codes that the code page leaves undefined
// keep their C1 code points, so that every byte value has a character of its own.
inline constexpr std::array<char16_t, 32> Windows1252HighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 128-135
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 136-143
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 144-151
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 152-159
};

constexpr char16_t Windows1252CodePoint(std::uint8_t code) {
    return code >= 0x80 && code < 0xA0 ? Windows1252HighCodes[code - 0x80]
                                       : static_cast<char16_t>(code);
}

// The character of a Windows-1252 code in UTF-8.
std::string Windows1252ToUtf8(std::uint8_t code);

struct CharacterWord {
    std::uint8_t Code;
    std::string_view Word;  // UTF-8, for a sentence
    std::string_view Short; // for a label where a word does not fit
};

// Characters that show nothing, or nothing recognisable, between quotes.
inline constexpr std::array CharacterWords = std::to_array<CharacterWord>({
    {9, "Tabulator", "Tab"},
    {10, "Zeilenvorschub LF", "LF"},
    {13, "Wagenrücklauf CR", "CR"},
    {32, "Leerzeichen", "Leerz."},
    {160, "geschütztes Leerzeichen", "NBSP"},
    {173, "weicher Trennstrich", "SHY"},
});

// The entry of CharacterWords for the code, or nullptr.
const CharacterWord* FindCharacterWord(std::uint8_t code);

// A control character: the C0 codes, DEL and the five codes Windows-1252 leaves undefined. Each
// shows nothing that a word of its own would name, so they are named together.
bool IsControlCode(std::uint8_t code);

// The character as a sentence names it, in UTF-8: its word, "Steuerzeichen", or the character
// itself between German quotes. `shortForm` takes the short word where there is one.
std::string CharacterName(std::uint8_t code, bool shortForm = false);

} // namespace bitlupe
