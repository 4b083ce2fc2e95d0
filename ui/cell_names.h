// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/bit_cells.h"

#include <QString>

#include <functional>

namespace bitlupe {

// What practice mode does with a cell, as far as the cell's name tells it.
struct CellPractice {
    enum class Stage {
        Plain,    // the cell shows what the lesson wrote
        Hidden,   // it shows "?", or the class's prediction, for Bit
        Revealed, // it shows Bit again, after a prediction with the prediction's sign
    };
    Stage At = Stage::Plain;
    QString Bit;        // the lesson's bit, while hidden or revealed
    QString Prediction; // "0" or "1" while the class has guessed the bit, else empty
};

// "IP-Zelle 1", "PC-1-Zelle 29, Key-Block D": the grid, the cell number and,
// where the grid has parts, the part.
QString CellTitle(CellGrid grid, int cell);

// The cell's accessible name, from its title, position and what it shows:
// "IP-Zelle 1, Position 58, Bit 0", "..., noch leer" while no bit is written; in practice mode
// "..., verdeckt", "..., verdeckt, vorhergesagt 1", and once revealed
// "..., Bit 0, falsch vorhergesagt: 1, aus Block-Zelle 58".
QString CellName(const TBitCell& cell, const CellPractice& practice = {});
// Gives the cell's control that name.
void NameCell(const TBitCell& cell, const CellPractice& practice);

// Names every cell and the label above it, and renames a cell whenever it is written, from
// what it shows and what `practiceOf` says that practice mode does with it.
void NameCells(TCellGrids& cells, std::function<CellPractice(const TBitCell&)> practiceOf);

} // namespace bitlupe
