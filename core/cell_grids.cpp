// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_grids.h"

#include "core/des_tables.h"

namespace bitlupe {

// Answers questions about one cell from its grid's row in CellGridDescriptions, so the grids
// differ by table data and not by branches here. SourceOf reuses LabelNumber, since the number
// above a permuted cell is also its source cell.
int LabelNumber(CellGrid grid, int cell) {
    switch (Describe(grid).Labels) {
    case LabelTable::Identity:
        break;
    case LabelTable::InitialPermutation:
        return InitialPermutation[cell - 1];
    case LabelTable::PermutedChoice1:
        // Tables count from 0, cells from 1: PC-1 cell 29 reads entry 28, which is 63.
        return PermutedChoice1[cell - 1];
    }
    return cell;
}

bool IsParityCell(CellGrid grid, int cell) {
    const int step = Describe(grid).ParityStep;
    // The step test comes first because a grid without parity has step 0, which must not reach the
    // modulo.
    return step > 0 && cell % step == 0;
}

std::string_view CellPartName(CellGrid grid, int cell) {
    if (IsParityCell(grid, cell))
        return "Paritätsbit";
    const CellGridDescription& description = Describe(grid);
    for (int r = 0; r < description.RangeCount; ++r) {
        const CellRange& range = description.Ranges[r];
        if (cell >= range.FirstCell && cell <= range.LastCell)
            return range.Name;
    }
    return {};
}

std::optional<CellRef> SourceOf(CellGrid grid, int cell) {
    if (const std::optional<CellGrid> source = Describe(grid).Source)
        return CellRef{*source, LabelNumber(grid, cell)};
    return std::nullopt;
}

} // namespace bitlupe
