// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/des_state.h"

#include "core/blocks.h"

#include <array>
#include <cstring>

namespace bitlupe {
namespace {

constexpr int FirstPaddingCode = 32;
constexpr int PaddingCodeCount = 223; // 32 to 254; 255 is never added

// Each code text carries its trailing blank, so a code line entry is one
// store.
struct DigitTables {
    std::array<std::array<char, 8>, 256> Binary{};
    std::array<std::array<char, CodeLineEntryWidth>, 256> Decimal{};
};

constexpr DigitTables MakeDigitTables() {
    DigitTables tables;
    for (int value = 0; value < 256; ++value) {
        for (int bit = 0; bit < 8; ++bit)
            tables.Binary[value][bit] = ((value >> (7 - bit)) & 1) ? '1' : '0';
        tables.Decimal[value] = {static_cast<char>('0' + value / 100),
                                 static_cast<char>('0' + value / 10 % 10),
                                 static_cast<char>('0' + value % 10), ' '};
    }
    return tables;
}

constexpr DigitTables Digits = MakeDigitTables();

} // namespace

std::string ByteToBinary(std::uint8_t value) {
    return {Digits.Binary[value].data(), Digits.Binary[value].size()};
}

std::string ByteToDecimal(std::uint8_t value) {
    return {Digits.Decimal[value].data(), 3};
}

TConversionResult ConvertInput(TDesState& state, std::string_view text, RandomGenerator& random) {
    TConversionResult result;
    if (text.empty()) {
        state.CharCount = 0;
        result.InputEmpty = true;
        return result;
    }
    if (!FitsInState(text.size()))
        return result;

    std::size_t n = text.size();
    while (n % CharactersPerBlock != 0) {
        const int r = random.Next(PaddingCodeCount);
        result.AddedChars.push_back(static_cast<char>(r + FirstPaddingCode));
        ++n;
    }
    state.CharCount = static_cast<std::uint16_t>(n);
    state.InputText.assign(text);
    state.InputText += result.AddedChars;

    // The lines are written in place in one pass: at the largest input they are megabytes
    // together.
    const auto* input = reinterpret_cast<const std::uint8_t*>(state.InputText.data());
    std::uint8_t* codes = &state.CharCodes[1];
    std::memcpy(codes, input, n);

    result.CodeLine.resize(CodeLineEntryWidth * n);
    result.BitPatternLine.resize(BitPatternLineEntryWidth * n);
    // Every byte is overwritten below: a bit string left by an earlier conversion is not
    // filled with zeros first.
    state.BitString.resize(8 * n);
    char* code = result.CodeLine.data();
    char* pattern = result.BitPatternLine.data();
    char* bits = state.BitString.data();
    TBitText* bitTexts = &state.CharBits[1];
    // One pass writes all four outputs of a character while its table rows are at hand.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t value = input[i];
        const char* binary = Digits.Binary[value].data();
        std::memcpy(code + CodeLineEntryWidth * i, Digits.Decimal[value].data(),
                    CodeLineEntryWidth);
        char* entry = pattern + BitPatternLineEntryWidth * i;
        std::memcpy(entry, binary, 8);
        entry[8] = ' ';
        std::memcpy(bits + 8 * i, binary, 8);
        std::memcpy(bitTexts[i].Digits.data(), binary, 8);
    }

    result.BitCount = static_cast<int>(8 * n);
    result.CodeDigitCount = static_cast<int>(3 * n);
    result.BlockCount = static_cast<int>(n / CharactersPerBlock);
    result.BlockCountText = std::to_string(n / CharactersPerBlock);
    return result;
}

} // namespace bitlupe
