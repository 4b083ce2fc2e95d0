// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/bit_explanation.h"

#include "core/block_views.h"
#include "core/blocks.h"
#include "core/characters.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace bitlupe {
namespace {

// Block positions and key positions are both cut into runs of eight: a character's bits in the
// block, and seven key bits plus their parity bit in the key.
constexpr int BitsPerGroup = 8;

// Every number of a line, as the window writes it.
template <typename Value> std::string Number(Value value) {
    return std::to_string(value);
}

// The IP row and L0 both carry bit LabelNumber(n) of the current block.
std::optional<TBitReason> BlockReason(const TDesState& state, TBitReason reason) {
    // Without bits for the current block there is nothing to explain, and the lookups below would
    // have no data to read.
    if (!BlockHasBits(state, state.CurrentBlock))
        return std::nullopt;
    const TCharacterRun characters = BlockCharacters(state.CurrentBlock);
    reason.Block = state.CurrentBlock;
    reason.BlockPosition = LabelNumber(reason.Grid, reason.Cell);
    // Positions count from 1, so 1 is taken off before dividing and added back after. Position 58
    // gives character 57 / 8 + 1 = 8 and bit 57 % 8 + 1 = 2.
    reason.BlockCharacter = (reason.BlockPosition - 1) / BitsPerGroup + 1;
    reason.CharacterBit = (reason.BlockPosition - 1) % BitsPerGroup + 1;
    reason.TextCharacter = characters.First + static_cast<std::size_t>(reason.BlockCharacter) - 1;
    // A block can reach past the end of the text. Such a position belongs to no character, so this
    // check has to come before the character arrays are read. TextCharacter counts from 1 and
    // indexes them without an offset.
    if (reason.TextCharacter > state.CharCount)
        return std::nullopt;
    reason.Code = state.CharCodes[reason.TextCharacter];
    reason.CodeBits = state.CharBits[reason.TextCharacter].String();
    // BitString runs through all blocks and counts from 0, while block and position count from 1:
    // block 2, position 58 is index 64 + 58 - 1 = 121.
    const std::size_t bit = static_cast<std::size_t>(reason.Block - 1) * 64 +
                            static_cast<std::size_t>(reason.BlockPosition) - 1;
    reason.Bit = state.BitString[bit];
    return reason;
}

std::optional<TBitReason> KeyReason(const TDesState& state, TBitReason reason) {
    // Only a key of full length is explained; this also keeps the index and the substr below in
    // range.
    if (state.Key64.size() != Key64Length)
        return std::nullopt;
    // A parity cell's number is already its key position, whereas other cells go through their
    // label.
    reason.KeyPosition =
        reason.Kind == DerivedKind::Parity ? reason.Cell : LabelNumber(reason.Grid, reason.Cell);
    reason.Group = (reason.KeyPosition - 1) / BitsPerGroup + 1;
    reason.Place = (reason.KeyPosition - 1) % BitsPerGroup + 1;
    reason.Bit = state.Key64[static_cast<std::size_t>(reason.KeyPosition - 1)];
    if (reason.Kind == DerivedKind::Parity) {
        const std::string_view group =
            std::string_view(state.Key64)
                .substr(static_cast<std::size_t>(reason.Group - 1) * BitsPerGroup, BitsPerGroup);
        reason.GroupBits = std::string(group.substr(0, BitsPerGroup - 1));
        // Ones covers just the first seven bits, the ones ParityText prints, while the parity kind
        // is taken from all eight. With 0001001 and parity bit 1, Ones is 2 but the group has 3,
        // so the parity is odd.
        reason.Ones =
            static_cast<int>(std::count(reason.GroupBits.begin(), reason.GroupBits.end(), '1'));
        // Odd parity makes the ones of all eight bits odd, so the whole group tells the kind.
        const auto allOnes = std::count(group.begin(), group.end(), '1');
        reason.Parity = allOnes % 2 == 1 ? ParityKind::Odd : ParityKind::Even;
    }
    return reason;
}

std::string CharacterText(const TBitReason& reason) {
    std::string text = "Zeichen " + Number(reason.BlockCharacter);
    // From the second block on, the place in the block and the place in the whole text differ, so
    // both are given.
    if (reason.Block > 1)
        text += " des Blocks, im Text Zeichen " + Number(reason.TextCharacter);
    return text + " (" + CharacterName(reason.Code) + ", Code " + Number(reason.Code) + " = " +
           reason.CodeBits + ")";
}

std::string IpText(const TBitReason& reason) {
    return "IP-Zelle " + Number(reason.Cell) + " ← Position " + Number(reason.BlockPosition) +
           " des Blocks = " + CharacterText(reason) + ", Bit " + Number(reason.CharacterBit) +
           " → " + reason.Bit;
}

std::string LeftHalfText(const TBitReason& reason) {
    const std::string cell = Number(reason.Cell);
    // One cell number serves both grids, because L0 is the first half of the IP result and keeps
    // its numbering.
    return "Hälften-Zelle " + cell + " (L0) = IP-Zelle " + cell + " (Position " +
           Number(reason.BlockPosition) + " des Blocks) → " + reason.Bit +
           ": L0 ist die linke Hälfte von IP";
}

std::string ParityText(const TBitReason& reason) {
    const std::string ones = reason.Ones == 1 ? "1 Eins" : Number(reason.Ones) + " Einsen";
    return "Gruppe " + Number(reason.Group) + ": " + reason.GroupBits + " hat " + ones + "; " +
           (reason.Parity == ParityKind::Odd ? "ungerade" : "gerade") + " Parität → Paritätsbit " +
           reason.Bit + " (Schlüsselbit " + Number(reason.KeyPosition) + ")";
}

std::string PermutedChoiceText(const TBitReason& reason) {
    return "PC-1-Zelle " + Number(reason.Cell) + " (" +
           std::string(CellPartName(reason.Grid, reason.Cell)) + ") ← Schlüsselbit " +
           Number(reason.KeyPosition) + " (Gruppe " + Number(reason.Group) + ", Stelle " +
           Number(reason.Place) + ") → " + reason.Bit + "; die Paritätsbits 8, 16, … 64 fallen weg";
}

} // namespace

std::optional<TBitReason> ReasonFor(const TDesState& state, CellGrid grid, int cell) {
    const std::optional<DerivedKind> kind = DerivedKindOf(grid, cell);
    if (!kind)
        return std::nullopt;
    // Kind, Grid and Cell must be set before the hand-over, since BlockReason and KeyReason read
    // them to find the position.
    TBitReason reason;
    reason.Kind = *kind;
    reason.Grid = grid;
    reason.Cell = cell;
    if (Describe(grid).Domain == BitDomain::Block)
        return BlockReason(state, std::move(reason));
    return KeyReason(state, std::move(reason));
}

std::string ExplanationText(const TBitReason& reason) {
    switch (reason.Kind) {
    case DerivedKind::IpRow:
        return IpText(reason);
    case DerivedKind::LeftHalf:
        return LeftHalfText(reason);
    case DerivedKind::Parity:
        return ParityText(reason);
    case DerivedKind::PermutedChoice1:
        return PermutedChoiceText(reason);
    }
    // Reached only if Kind holds none of the listed values; the text is then empty.
    return {};
}

std::string ExplainBit(const TDesState& state, CellGrid grid, int cell) {
    const std::optional<TBitReason> reason = ReasonFor(state, grid, cell);
    // An empty string means the cell has no reason: it is not a derived cell, or its block,
    // character or key is not there.
    return reason ? ExplanationText(*reason) : std::string();
}

} // namespace bitlupe
