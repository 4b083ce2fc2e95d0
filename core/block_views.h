// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"

#include <cstdint>

namespace bitlupe {

// True when the bit string holds all 64 bits of the block.
bool BlockHasBits(const TDesState& state, std::int32_t block);

// Makes the block current and fills the block grid, the first IP row and the
// first row of the left half. A block without bits behind it becomes current
// but leaves every cell as it is.
void SelectBlock(TDesState& state, std::int32_t block, CellAccess& cells);
void ShowBlockBits(const TDesState& state, std::int32_t block, CellAccess& cells);
void ShowPermutedRow(const TDesState& state, std::int32_t block, CellAccess& cells);

} // namespace bitlupe
