// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"
#include "core/random_generator.h"

#include <string>
#include <string_view>

namespace bitlupe {

enum class ParityKind { Odd, Even };

inline constexpr std::size_t Key56Length = 56;
inline constexpr std::size_t Key64Length = 64;

// Replaces Key56 with 56 draws of 0 or 1.
void GenerateKey(TDesState& state, RandomGenerator& random);

// The key with a blank inserted at the 1-based positions 8, 16, ..., 56 of the
// growing copy: eight 7-bit groups for a full key, seven blanks for an empty one.
std::string SevenBitGroupText(std::string_view key);

// Rebuilds Key64 from Key56 with a parity bit after each 7-bit group and
// returns the display line (per group 7 digits, the parity digit, a blank).
// A Key56 that is not 56 characters long gives an empty line and an empty Key64.
std::string AddParityBits(TDesState& state, ParityKind kind);

// Text of key bit cell i (1 to 64): character i of Key64, or empty when
// Key64 is not a whole key.
std::string KeyBitCellText(const TDesState& state, int cell);

// Fills the 64 key bit cells from Key64; leaves them as they are when Key64
// is not a whole key.
void ShowKeyBits(const TDesState& state, CellAccess& cells);

// Fills the 56 PC-1 cells (C: 1 to 28, D: 29 to 56) from Key64; leaves them
// as they are when Key64 is not a whole key.
void ShowKeyPermutation(const TDesState& state, CellAccess& cells);

} // namespace bitlupe
