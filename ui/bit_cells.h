// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/cell_grids.h"
#include "ui/widgets/edit.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/static_text.h"

#include <QString>

#include <array>
#include <functional>
#include <variant>
#include <vector>

namespace bitlupe {

// One generated bit cell: its grid, its number, its control and the label above it, and
// whether a bit has been written into it since the last reset.
class TBitCell {
public:
    using Control = std::variant<TEdit*, TPanel*>;

    TBitCell(CellGrid grid, int number, Control control, TLabel* label);

    CellGrid Grid() const { return GridId; }
    const CellGridDescription& Description() const { return Describe(GridId); }
    int Number() const { return CellNumber; }
    bool Written() const { return HoldsBit; }
    QWidget* Widget() const;
    TLabel* Label() const { return NumberLabel; }
    QString Text() const;
    // The bit the cell shows, "0" or "1"; empty until one is written.
    QString Bit() const { return HoldsBit ? Text() : QString(); }

    // A starting text clears the written bit; any other "0" or "1" is a bit.
    void Show(const QString& text, bool startingText);

private:
    CellGrid GridId;
    int CellNumber;
    Control Cell;
    TLabel* NumberLabel;
    bool HoldsBit = false;
};

// The five cell grids, each cell found by grid and number.
class TCellGrids {
public:
    void Add(const TBitCell& cell);
    TBitCell& Cell(CellGrid grid, int number);
    const TBitCell& Cell(CellGrid grid, int number) const;

    // Writes a cell's text and then tells Written.
    void Write(CellGrid grid, int number, const QString& text, bool startingText);

    // Runs after every write, e.g. to rename the cell.
    std::function<void(const TBitCell&)> Written;

private:
    std::array<std::vector<TBitCell>, AllCellGrids.size()> Grids;
};

} // namespace bitlupe
