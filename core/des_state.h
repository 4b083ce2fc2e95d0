// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/one_based_array.h"
#include "core/random_generator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bitlupe {

// The largest multiple of 8 that the 16-bit character count can hold.
inline constexpr std::size_t MaxCharCount = 65528;
inline constexpr std::size_t CharArraySize = 65536;

// Whether a text of this many characters fits the state. The window refuses a longer text before
// it changes anything; the conversion refuses it too, for every other caller.
constexpr bool FitsInState(std::size_t length) {
    return length <= MaxCharCount;
}

// The bit text of one character: its 8 digits, most significant first, or empty until a
// conversion writes it. Fixed in size, so that 65536 of them are one block of bytes.
struct TBitText {
    std::array<char, 8> Digits;

    bool empty() const { return Digits[0] == '\0'; }
    std::size_t size() const { return empty() ? 0 : Digits.size(); }
    std::string_view View() const { return {Digits.data(), size()}; }
    operator std::string_view() const { return View(); }
    std::string String() const { return std::string(View()); }

    friend bool operator==(const TBitText& text, std::string_view other) {
        return text.View() == other;
    }
};

// Texts hold Windows-1252 bytes; a line break is the pair CR LF.
struct TDesState {
    std::string InputText;
    std::uint16_t CharCount = 0;
    OneBasedZeroedArray<std::uint8_t, CharArraySize> CharCodes;
    OneBasedZeroedArray<TBitText, CharArraySize> CharBits;
    std::string BitString;
    std::int32_t CurrentBlock = 0;
    std::string Key56;
    std::string Key64;
};

// Each character takes a run of the same width in the code line, its three digits and a blank,
// and in the bit pattern line, its eight bits and a blank; the memos that show the lines find a
// character's place by these widths.
inline constexpr std::size_t CodeLineEntryWidth = 4;
inline constexpr std::size_t BitPatternLineEntryWidth = 9;

struct TConversionResult {
    bool InputEmpty = false;
    std::string AddedChars;
    std::string CodeLine;
    std::string BitPatternLine;
    int BitCount = 0;
    std::string BlockCountText = "0";
    int CodeDigitCount = 0;
    int BlockCount = 0;
};

std::string ByteToBinary(std::uint8_t value);
std::string ByteToDecimal(std::uint8_t value);

// Pads the text with random printable characters (codes 32 to 254, one draw
// of 223 values each) to whole 8-character blocks and converts it. A text of more than
// MaxCharCount characters is refused: the state is untouched and the result, though not
// InputEmpty, holds no block.
TConversionResult ConvertInput(TDesState& state, std::string_view text, RandomGenerator& random);

} // namespace bitlupe
