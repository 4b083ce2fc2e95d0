// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/block_views.h"

#include "core/des_tables.h"

namespace bitlupe {
namespace {

// Cuts the bit string into 64-bit blocks counted from 1 and shows one block's bits in the cell
// grids; block 2 starts at index 64. BlockHasBits must hold before BlockBits is called, as both
// Show functions ensure.
std::string_view BlockBits(const TDesState& state, std::int32_t block) {
    const auto start = static_cast<std::size_t>(block - 1) * 64;
    return std::string_view(state.BitString).substr(start, 64);
}

} // namespace

bool BlockHasBits(const TDesState& state, std::int32_t block) {
    // The division drops an incomplete last block: 100 bits give only block 1, 128 give 1 and 2.
    return block >= 1 && static_cast<std::size_t>(block) <= state.BitString.size() / 64;
}

void SelectBlock(TDesState& state, std::int32_t block, CellAccess& cells) {
    state.CurrentBlock = block;
    ShowBlockBits(state, block, cells);
    ShowPermutedRow(state, block, cells);
}

void ShowBlockBits(const TDesState& state, std::int32_t block, CellAccess& cells) {
    if (!BlockHasBits(state, block))
        return;
    const std::string_view bits = BlockBits(state, block);
    for (int k = 1; k <= 64; ++k)
        cells.SetCellText(CellGrid::BlockBitPanels, k, bits.substr(k - 1, 1));
}

void ShowPermutedRow(const TDesState& state, std::int32_t block, CellAccess& cells) {
    if (!BlockHasBits(state, block))
        return;
    const std::string_view bits = BlockBits(state, block);
    for (int j = 1; j <= 8; ++j) {
        // Table entries count bits from 1, hence the minus one below: an entry of 58 takes the
        // character at index 57.
        const int source = InitialPermutation[j - 1];
        cells.SetCellText(CellGrid::IPBitPanels, j, bits.substr(source - 1, 1));
        // The halves row is a copy of what the IP row shows, read back from it.
        cells.SetCellText(CellGrid::HalvesPanels, j, cells.CellText(CellGrid::IPBitPanels, j));
    }
}

} // namespace bitlupe
