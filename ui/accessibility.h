// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_access.h"

#include <QString>

namespace bitlupe {

class TForm1;

// The bit position a cell shows: the block position for the block, IP and
// halves cells, the position in the 64-bit key for the key bit and PC-1 cells.
int CellSourcePosition(CellGrid grid, int cell);

// "IP-Zelle 1", "PC-1-Zelle 29, Key-Block D": the grid, the cell number and,
// where the grid has parts, the part.
QString CellTitle(CellGrid grid, int cell);

// The bit a cell shows, "0" or "1"; empty while it shows its starting text.
QString CellBit(const TForm1& form, CellGrid grid, int cell);

// "IP-Zelle 1, Position 58, Bit 0", or "..., noch leer" for an empty bit.
QString CellAccessibleName(CellGrid grid, int cell, const QString& bit);

// Gives every fixed control and every generated cell and label its German
// accessible name and, where it helps, a description.
void NameControls(TForm1& form);

// Renames one cell after its text has changed.
void NameCell(TForm1& form, CellGrid grid, int cell);

} // namespace bitlupe
