// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/des_state.h"
#include "ui/bit_cells.h"
#include "ui/source_outline.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace bitlupe {

class TFormZoom;

// Where the bit of a cell comes from, in German, from the cell and what the program state
// holds right now.
QString CellHint(const TDesState& state, const TBitCell& cell);

// Shows CellHint as the tooltip of every cell when its tooltip is due, and
// outlines the source cell while the pointer rests on an IP, halves or PC-1
// cell. Owned by the window.
class TCellHints : public QObject {
    Q_OBJECT

public:
    // A bit that practice mode hides, as `hidden` tells, gets a hint that does not give it away.
    TCellHints(QObject* owner, const TCellGrids& cells, const TDesState& state,
               QWidget* outlineParent, const TFormZoom& zoom,
               std::function<bool(CellGrid grid, int cell)> hidden);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TCellGrids& Grids;
    const TDesState& State;
    std::function<bool(CellGrid grid, int cell)> Hidden;
    QHash<const QObject*, const TBitCell*> Cells;
    QPointer<TSourceOutline> Outline;
};

} // namespace bitlupe
