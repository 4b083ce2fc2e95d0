// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/panel.h"

#include <QPainter>
#include <qdrawutil.h>

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::SetText(const QString& text) {
    if (text == Caption)
        return;
    Caption = text;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(backgroundRole()));
    qDrawShadePanel(&painter, rect(), pal, false, lineWidth());
    if (!Caption.isEmpty()) {
        painter.setPen(pal.color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, Caption);
    }
}

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

TGroupBox::TGroupBox(const QString& text, QWidget* parent) : QGroupBox(text, parent) {}

void TGroupBox::SetLineWidth(int width) {
    FrameLineWidth = width;
    update();
}

void TGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, frameTop, width(), height() - frameTop), pal, true,
                   FrameLineWidth, 0);
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect captionRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(captionRect, pal.color(backgroundRole()));
    painter.setPen(
        pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}
