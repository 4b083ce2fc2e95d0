// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/des_state.h"
#include "ui/bit_cells.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace bitlupe {

class TFormZoom;
class TPracticeMode;

// Where the bit of a cell comes from, in German, from the cell and what the program state
// holds right now.
QString CellHint(const TDesState& state, const TBitCell& cell);

struct CellRef {
    CellGrid Grid;
    int Cell;
};

// The cell that an IP, halves or PC-1 cell takes its bit from: block cell
// IP(n) or key bit cell PC-1(n). The block and key bit cells have none.
std::optional<CellRef> SourceOf(CellGrid grid, int cell);

// A frame around a source cell, drawn above it; it lets the pointer through
// and paints nothing inside, so the cell keeps its own look.
// Drawn at the window's zoom: the margin and the lines grow with it.
class TSourceOutline : public QWidget {
    Q_OBJECT

public:
    TSourceOutline(QWidget* parent, const TFormZoom& zoom);

    // Margin between the cell's edge and the outside of the frame, at 100 %.
    static constexpr int Margin = 3;

    void Surround(const QWidget* cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TFormZoom& Zoom;
};

// Shows CellHint as the tooltip of every cell when its tooltip is due, and
// outlines the source cell while the pointer rests on an IP, halves or PC-1
// cell. Owned by the window.
class TCellHints : public QObject {
    Q_OBJECT

public:
    // A bit that practice mode hides gets a hint that does not give it away.
    TCellHints(QObject* owner, const TCellGrids& cells, const TDesState& state,
               QWidget* outlineParent, const TFormZoom& zoom, const TPracticeMode& practice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TCellGrids& Grids;
    const TDesState& State;
    const TPracticeMode& Practice;
    QHash<const QObject*, const TBitCell*> Cells;
    QPointer<TSourceOutline> Outline;
};

} // namespace bitlupe
