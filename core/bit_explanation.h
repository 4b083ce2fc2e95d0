// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/des_state.h"
#include "core/key_preparation.h"
#include "core/practice_parts.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bitlupe {

// Why a derived cell holds its bit, in the numbers that the class finds on screen: worked out
// from the lesson's state, as the rule works it out, never read from the cell.
struct TBitReason {
    DerivedKind Kind = DerivedKind::IpRow;
    CellGrid Grid = CellGrid::IPBitPanels;
    int Cell = 0;
    char Bit = '0';

    // The IP row and L0: the block position, the character of the block (1 to 8) and of the
    // text that holds it, its code and bit text, and which of its bits (1: the highest).
    std::int32_t Block = 0;
    int BlockPosition = 0;
    int BlockCharacter = 0;
    std::size_t TextCharacter = 0;
    std::uint8_t Code = 0;
    std::string CodeBits;
    int CharacterBit = 0;

    // A parity bit and PC-1: the key's 8-bit group (1 to 8). A parity bit: the group's seven
    // key bits, their ones and the kind of parity, which the group's eight bits tell.
    int Group = 0;
    std::string GroupBits;
    int Ones = 0;
    ParityKind Parity = ParityKind::Odd;

    // PC-1: the position in the 64-bit key and its place in the group (1 to 7).
    int KeyPosition = 0;
    int Place = 0;
};

// The reason for the cell's bit, or none when no rule derives the cell or the state does not
// hold what the rule needs (no bits for the current block, no whole 64-bit key).
std::optional<TBitReason> ReasonFor(const TDesState& state, CellGrid grid, int cell);

// One line of German (UTF-8) that names the rule and its numbers:
// "IP-Zelle 3 ← Position 42 des Blocks = Zeichen 6 („h“, Code 104 = 01101000), Bit 2 → 1".
std::string ExplanationText(const TBitReason& reason);

// ExplanationText of ReasonFor, or empty when there is no reason.
std::string ExplainBit(const TDesState& state, CellGrid grid, int cell);

} // namespace bitlupe
