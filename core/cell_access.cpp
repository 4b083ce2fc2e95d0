// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_access.h"

namespace bitlupe {

// Takes each grid's cell count and starting text from its description and writes those texts into
// the cells.
int CellCount(CellGrid grid) {
    return Describe(grid).Count;
}

std::string StartingCellText(CellGrid grid, int cell) {
    const std::string_view text = Describe(grid).StartingText;
    // A grid without a starting text numbers its cells, so cell 5 shows 5.
    return text.empty() ? std::to_string(cell) : std::string(text);
}

void ShowStartingTexts(CellAccess& cells) {
    for (int i = 1; i <= 64; ++i) {
        for (CellGrid grid : {CellGrid::BlockBitPanels, CellGrid::IPBitPanels,
                              CellGrid::HalvesPanels, CellGrid::KeyBitEdits})
            cells.SetCellText(grid, i, StartingCellText(grid, i));
        // This grid stops at its own count, while the four above run to 64.
        if (i <= CellCount(CellGrid::KeyPermutationPanels))
            cells.SetCellText(CellGrid::KeyPermutationPanels, i,
                              StartingCellText(CellGrid::KeyPermutationPanels, i));
    }
}

} // namespace bitlupe
