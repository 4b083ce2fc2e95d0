// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"

#include <QString>

namespace bitlupe {

class TForm1;

// "IP-Zelle 1", "PC-1-Zelle 29, Key-Block D": the grid, the cell number and,
// where the grid has parts, the part.
QString CellTitle(CellGrid grid, int cell);

// "IP-Zelle 1, Position 58, Bit 0", or "..., noch leer" while no bit is written.
QString CellAccessibleName(const TBitCell& cell);

// Gives every fixed control its German accessible name and, where it helps, a description.
void NameControls(TForm1& form);

// Names every cell and the label above it, and renames a cell whenever it is written.
void NameCells(TCellGrids& cells);

} // namespace bitlupe
