// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>

namespace bitlupe {

// A block is 64 bits: 8 characters of 8 bits each. The conversion fills a text up to whole
// blocks; the views, the marks in the memos and the hints all find a block's characters here.
inline constexpr std::size_t CharactersPerBlock = 8;

// Characters First to First + Count - 1 of the converted text, counted from 1.
struct TCharacterRun {
    std::size_t First = 0;
    std::size_t Count = 0;

    constexpr std::size_t Last() const { return First + Count - 1; }
    constexpr bool operator==(const TCharacterRun&) const = default;
};

// The characters that make block b, counted from 1; block b holds bit positions 64(b - 1) + 1
// to 64b of the bit string. Blocks before the first make no characters.
constexpr TCharacterRun BlockCharacters(std::int32_t block) {
    if (block < 1)
        return {};
    return {CharactersPerBlock * static_cast<std::size_t>(block - 1) + 1, CharactersPerBlock};
}

} // namespace bitlupe
