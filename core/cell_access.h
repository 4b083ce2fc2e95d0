// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_grids.h"

#include <string>
#include <string_view>

namespace bitlupe {

// The views write the window's bit cells only through this, so they can be
// exercised against a plain store of texts. Cells are numbered from 1.
class CellAccess {
public:
    virtual ~CellAccess() = default;
    virtual void SetCellText(CellGrid grid, int cell, std::string_view text) = 0;
    virtual std::string CellText(CellGrid grid, int cell) const = 0;
};

// 56 for the PC-1 grid, 64 for the others.
int CellCount(CellGrid grid);

// What a cell shows before anything is written into it: "X" in the panel
// grids, the cell number in the key bit cells.
std::string StartingCellText(CellGrid grid, int cell);

// Writes the starting texts back in the order a reset uses: for each i the
// block, IP, halves and key bit cell i, then PC-1 cell i where it exists.
void ShowStartingTexts(CellAccess& cells);

} // namespace bitlupe
