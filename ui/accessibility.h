// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"
#include "ui/widgets/up_down.h"

#include <QString>

namespace bitlupe {

// Installs the accessibility factories of the window and of its widgets, once, when the
// application object is made: Qt keeps an object's interface from its first query on, so a
// factory installed later would not reach the objects asked for before.
void InstallAccessibility();

// "IP-Zelle 1", "PC-1-Zelle 29, Key-Block D": the grid, the cell number and,
// where the grid has parts, the part.
QString CellTitle(CellGrid grid, int cell);

// "IP-Zelle 1, Position 58, Bit 0", or "..., noch leer" while no bit is written.
QString CellAccessibleName(const TBitCell& cell);

// Every row of the window's key table, its keys and what they do, and the zoom by the wheel.
QString KeysDescription();

// Tells screen readers the window's keys and names the block choice's arrows. The fixed
// controls are named where they are built, from the layout table.
void DescribeWindow(QWidget& window, const TUpDown& blockChoice);

// Names every cell and the label above it, and renames a cell whenever it is written.
void NameCells(TCellGrids& cells);

} // namespace bitlupe
