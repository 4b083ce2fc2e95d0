// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/enum_tables.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace bitlupe {

enum class CellGrid {
    KeyBitEdits,
    BlockBitPanels,
    IPBitPanels,
    HalvesPanels,
    KeyPermutationPanels
};

inline constexpr std::array AllCellGrids{CellGrid::KeyBitEdits, CellGrid::BlockBitPanels,
                                         CellGrid::IPBitPanels, CellGrid::HalvesPanels,
                                         CellGrid::KeyPermutationPanels};

// The table of FIPS PUB 46 whose entry n is the number above cell n; it is also the
// position, in the block or the 64-bit key, that the cell's bit comes from.
enum class LabelTable { Identity, InitialPermutation, PermutedChoice1 };

// What a cell's bit is part of: the chosen 8-character block or the 64-bit key.
enum class BitDomain { Block, Key };

// A run of consecutive cells with a name of its own: a half, a key block.
struct CellRange {
    int FirstCell = 0;
    int LastCell = 0;
    std::string_view Name; // UTF-8
};

struct CellGridDescription {
    CellGrid Grid;
    int Count;
    std::string_view StartingText; // empty: the cell's own number
    LabelTable Labels;
    BitDomain Domain;
    // The grid whose cell LabelNumber(n) holds the bit that cell n shows after a permutation.
    std::optional<CellGrid> Source;
    // The lesson fills cells 1 to FilledByLesson; the others keep their starting text.
    int FilledByLesson;
    // Every ParityStep-th cell is a parity bit (0: none).
    int ParityStep;
    int RangeCount;
    std::array<CellRange, 2> Ranges;
};

// clang-format off
inline constexpr std::array CellGridDescriptions = std::to_array<CellGridDescription>({
    {CellGrid::KeyBitEdits, 64, "", LabelTable::Identity, BitDomain::Key, std::nullopt, 64, 8, 0, {}},
    {CellGrid::BlockBitPanels, 64, "X", LabelTable::Identity, BitDomain::Block, std::nullopt, 64, 0, 0, {}},
    {CellGrid::IPBitPanels, 64, "X", LabelTable::InitialPermutation, BitDomain::Block, CellGrid::BlockBitPanels, 8, 0, 0, {}},
    {CellGrid::HalvesPanels, 64, "X", LabelTable::InitialPermutation, BitDomain::Block, CellGrid::BlockBitPanels, 8, 0, 2,
     {{{1, 32, "linke Hälfte"}, {33, 64, "rechte Hälfte"}}}},
    {CellGrid::KeyPermutationPanels, 56, "X", LabelTable::PermutedChoice1, BitDomain::Key, CellGrid::KeyBitEdits, 56, 0, 2,
     {{{1, 28, "Key-Block C"}, {29, 56, "Key-Block D"}}}},
});
// clang-format on

constexpr const CellGridDescription& Describe(CellGrid grid) {
    return CellGridDescriptions[static_cast<std::size_t>(grid)];
}

static_assert(FollowsTheEnum(CellGridDescriptions, AllCellGrids, &CellGridDescription::Grid),
              "one description per grid, in the enum's order");

// The number above cell n (1-based) of the grid.
int LabelNumber(CellGrid grid, int cell);

bool IsParityCell(CellGrid grid, int cell);

// The name of the range that holds the cell, "Paritätsbit" for a parity cell, or empty.
std::string_view CellPartName(CellGrid grid, int cell);

struct CellRef {
    CellGrid Grid;
    int Cell;

    bool operator==(const CellRef&) const = default;
};

// The cell that an IP, halves or PC-1 cell takes its bit from: block cell IP(n) or key bit
// cell PC-1(n). The block and key bit cells have none.
std::optional<CellRef> SourceOf(CellGrid grid, int cell);

} // namespace bitlupe
