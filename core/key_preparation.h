// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"
#include "core/des_state.h"
#include "core/random_generator.h"

#include <functional>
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
// returns its display line, ParityLine(Key64).
// A Key56 that is not 56 characters long gives an empty line and an empty Key64.
std::string AddParityBits(TDesState& state, ParityKind kind);

// The display line of a 64-bit key: per group its 7 key digits, the parity digit and a blank.
// A parity digit whose key bit cell (8, 16, ..., 64) is `concealed` stands there as `mask`.
// A key that is not 64 characters long gives an empty line.
std::string ParityLine(std::string_view key64, const std::function<bool(int cell)>& concealed = {},
                       char mask = '?');

// The 64-bit key that the key bit cells hold, or empty while any of them holds no bit.
std::string KeyInCells(const CellAccess& cells);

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
