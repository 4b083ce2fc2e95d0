// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/key_preparation.h"

#include "core/des_tables.h"

#include <algorithm>

namespace bitlupe {

// Makes a key as strings of '0' and '1' and brings it into the cells. GenerateKey fills Key56,
// AddParityBits derives Key64 from it, and the two Show functions read Key64 alone, so they run in
// that order. A new Key56 leaves the previous Key64 standing until AddParityBits runs again.
void GenerateKey(TDesState& state, RandomGenerator& random) {
    state.Key56.clear();
    for (std::size_t i = 0; i < Key56Length; ++i)
        state.Key56.push_back(random.Next(2) == 0 ? '0' : '1');
}

std::string SevenBitGroupText(std::string_view key) {
    std::string groups(key);
    // Each blank shifts the rest by one, so the blanks go to indexes 7, 15 and so on. The min
    // turns the insert into an append for a short key, where a larger index would throw.
    for (std::size_t i = 8; i <= 56; i += 8)
        groups.insert(std::min(i - 1, groups.size()), 1, ' ');
    return groups;
}

std::string AddParityBits(TDesState& state, ParityKind kind) {
    state.Key64.clear();
    if (state.Key56.size() != Key56Length)
        return {};

    std::size_t p = 0;
    for (int group = 1; group <= 8; ++group) {
        int ones = 0;
        for (int bit = 0; bit < 7; ++bit, ++p) {
            const char c = state.Key56[p];
            state.Key64.push_back(c);
            ones += c == '1' ? 1 : 0;
        }
        const bool onesEven = ones % 2 == 0;
        // Key bits 1010100 have three ones: odd parity adds '0' and keeps three, even parity adds
        // '1' and makes four.
        state.Key64.push_back((kind == ParityKind::Odd) == onesEven ? '1' : '0');
    }
    return ParityLine(state.Key64);
}

std::string ParityLine(std::string_view key64, const std::function<bool(int cell)>& concealed,
                       char mask) {
    std::string line;
    if (key64.size() != Key64Length)
        return line;
    for (int cell = 1; cell <= static_cast<int>(Key64Length); ++cell) {
        const bool parity = IsParityCell(CellGrid::KeyBitEdits, cell);
        // An empty std::function must not be called, so it is tested before the call; without one,
        // every digit is shown.
        line.push_back(parity && concealed && concealed(cell)
                           ? mask
                           : key64[static_cast<std::size_t>(cell - 1)]);
        if (parity)
            line.push_back(' ');
    }
    return line;
}

std::string KeyInCells(const CellAccess& cells) {
    std::string key;
    for (int cell = 1; cell <= static_cast<int>(Key64Length); ++cell) {
        const std::string bit = cells.CellText(CellGrid::KeyBitEdits, cell);
        // A cell still showing its own number, such as 2, makes the whole result empty, never a
        // partial key.
        if (bit != "0" && bit != "1")
            return {};
        key += bit;
    }
    return key;
}

std::string KeyBitCellText(const TDesState& state, int cell) {
    if (state.Key64.size() != Key64Length || cell < 1 || cell > 64)
        return {};
    return state.Key64.substr(cell - 1, 1);
}

void ShowKeyBits(const TDesState& state, CellAccess& cells) {
    if (state.Key64.size() != Key64Length)
        return;
    for (int i = 1; i <= 64; ++i)
        cells.SetCellText(CellGrid::KeyBitEdits, i, KeyBitCellText(state, i));
}

void ShowKeyPermutation(const TDesState& state, CellAccess& cells) {
    if (state.Key64.size() != Key64Length)
        return;
    // PC-1 cell 1 takes key position 57, index 56. The parity positions 8, 16, ..., 64 do not
    // occur in the table.
    for (int n = 1; n <= 56; ++n)
        cells.SetCellText(CellGrid::KeyPermutationPanels, n,
                          std::string_view(state.Key64).substr(PermutedChoice1[n - 1] - 1, 1));
}

} // namespace bitlupe
