// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

namespace bitlupe {

class TFormZoom;

// A frame around a cell, drawn above it; it lets the pointer through and paints nothing
// inside, so the cell keeps its own look. Drawn at the window's zoom: the margin and the lines
// grow with it.
class TSourceOutline : public QWidget {
    Q_OBJECT

public:
    // Whether a frame that stands while the zoom changes moves and grows with its cell.
    enum class OnZoom { Stays, FollowsCell };
    // A source cell's frame, or the frame of the cell the class works on, which looks unlike it.
    enum class Look { Source, Current };

    TSourceOutline(QWidget* parent, const TFormZoom& zoom, OnZoom onZoom = OnZoom::Stays);

    // Margin between the cell's edge and the outside of the frame, at 100 %.
    static constexpr int Margin = 3;

    void Surround(const QWidget* cell, Look look = Look::Source);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TFormZoom& Zoom;
    QPointer<const QWidget> Surrounded;
    Look Drawn = Look::Source;
};

} // namespace bitlupe
