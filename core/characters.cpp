// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/characters.h"

#include <algorithm>

namespace bitlupe {

// Turns a Windows-1252 byte into UTF-8 and into the German name that a sentence or label gives it.
// CharacterName tries the fixed words, then the control codes, and quotes the encoded character
// only when neither applies.
std::string Windows1252ToUtf8(std::uint8_t code) {
    const char16_t c = Windows1252CodePoint(code);
    std::string text;
    if (c < 0x80) {
        text.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        text.push_back(static_cast<char>(0xC0 | (c >> 6)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        // Three bytes are the most a char16_t code point needs: code 128 is 0x20AC and becomes E2
        // 82 AC.
        text.push_back(static_cast<char>(0xE0 | (c >> 12)));
        text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return text;
}

const CharacterWord* FindCharacterWord(std::uint8_t code) {
    const auto found =
        std::find_if(CharacterWords.begin(), CharacterWords.end(),
                     [code](const CharacterWord& word) { return word.Code == code; });
    return found == CharacterWords.end() ? nullptr : &*found;
}

bool IsControlCode(std::uint8_t code) {
    // A high code that maps to itself is an undefined one: 129 does, 128 does not.
    const bool undefinedHighCode =
        code >= 0x80 && code < 0xA0 && Windows1252CodePoint(code) == code;
    return code < 32 || code == 127 || undefinedHighCode;
}

std::string CharacterName(std::uint8_t code, bool shortForm) {
    // Codes 9, 10 and 13 are control codes too, so their own words must be looked up first.
    if (const CharacterWord* word = FindCharacterWord(code))
        return std::string(shortForm ? word->Short : word->Word);
    if (IsControlCode(code))
        return shortForm ? "Strg" : "Steuerzeichen";
    return "„" + Windows1252ToUtf8(code) + "“";
}

} // namespace bitlupe
