// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/status_bar.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int PanelGap = 2; // between neighbouring frames, and above them
constexpr int TextIndent = 3;
} // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    // No font of its own: it shows the window's 8 pt font, for which its panels' widths were
    // laid out; the desktop's status bar font, often larger, would cut their texts off.
    setForegroundRole(QPalette::ButtonText);
}

void TStatusBar::SetPanels(std::span<const int> widths, const QStringList& texts) {
    Widths.assign(widths.begin(), widths.end());
    SetPanelTexts(texts);
}

void TStatusBar::SetPanelWidths(std::span<const int> widths) {
    for (std::size_t i = 0; i < Widths.size() && i < widths.size(); ++i)
        Widths[i] = widths[i];
    update();
}

void TStatusBar::SetLineWidth(int width) {
    FrameLineWidth = width;
    update();
}

QRect TStatusBar::PanelRect(int index) const {
    if (index < 0 || index >= PanelCount())
        return {};
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += Widths[static_cast<std::size_t>(i)];
    const int right = index + 1 == PanelCount() ? qMax(width(), left)
                                                : left + Widths[static_cast<std::size_t>(index)];
    return QRect(left, 0, right - left, height());
}

QString TStatusBar::PanelText(int index) const {
    return Texts.value(index);
}

void TStatusBar::SetPanelText(int index, const QString& text) {
    if (index < 0 || index >= Texts.size() || Texts[index] == text)
        return;
    Texts[index] = text;
    update(PanelRect(index));
}

void TStatusBar::SetPanelTexts(const QStringList& texts) {
    Texts = texts.mid(0, PanelCount());
    while (Texts.size() < PanelCount())
        Texts.append(QString());
    update();
}

void TStatusBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(pal.color(foregroundRole()));
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect frame = PanelRect(i).adjusted(0, PanelGap, -PanelGap, 0);
        if (frame.width() <= 0)
            continue;
        qDrawShadePanel(&painter, frame, pal, true, FrameLineWidth);
        painter.setPen(pal.color(foregroundRole()));
        painter.drawText(frame.adjusted(TextIndent, 1, -1, -1),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Texts[i]);
    }
}
