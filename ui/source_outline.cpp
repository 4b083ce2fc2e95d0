// SPDX-FileCopyrightText: 2027 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/source_outline.h"

#include "ui/des_layout.h"
#include "ui/form_zoom.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace bitlupe {

TSourceOutline::TSourceOutline(QWidget* parent, const TFormZoom& zoom, OnZoom onZoom)
    : QWidget(parent), Zoom(zoom) {
    setObjectName(QStringLiteral("SourceOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The cells move and grow with the zoom; such a frame goes with its cell.
    if (onZoom == OnZoom::FollowsCell)
        connect(&zoom, &TFormZoom::Zoomed, this, [this] {
            if (isVisible() && Surrounded != nullptr)
                Surround(Surrounded, Drawn);
        });
}

void TSourceOutline::Surround(const QWidget* cell, Look look) {
    Surrounded = cell;
    if (look != Drawn) {
        Drawn = look;
        update();
    }
    const int margin = layout::Scaled(Margin, Zoom.Percent());
    const QPoint corner = cell->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(corner, cell->size()).adjusted(-margin, -margin, margin, margin));
    raise();
    show();
}

void TSourceOutline::paintEvent(QPaintEvent*) {
    // Dark outside, bright inside: it stands out on the blue block cells and
    // on the white and green key bit cells alike. The two lines fill the margin, a third of it
    // dark, and grow with the zoom.
    const int margin = layout::Scaled(Margin, Zoom.Percent());
    const int dark = std::max(1, margin / 3);
    QPainter painter(this);
    const auto ring = [&](int inset, int width, const QColor& colour) {
        const QRect outer = rect().adjusted(inset, inset, -inset, -inset);
        const QRegion band = QRegion(outer) - QRegion(outer.adjusted(width, width, -width, -width));
        for (const QRect& part : band)
            painter.fillRect(part, colour);
    };
    if (Drawn == Look::Source) {
        ring(0, dark, QColor(0, 0, 0));
        ring(dark, margin - dark, QColor(255, 170, 0));
        return;
    }
    // The cell the class works on has a frame of its own, white outside and deep blue inside,
    // unlike a source's: after a reveal the class sees the frame go to where the bit came from.
    // Like the source's, each frame is one light and one dark line, and no desktop colours them:
    // on any background one of the two stands out by at least 3 : 1 (the blue is dark enough
    // for that against a mid grey, where white reaches the least).
    ring(0, dark, QColor(255, 255, 255));
    ring(dark, margin - dark, QColor(0, 40, 140));
}

} // namespace bitlupe
