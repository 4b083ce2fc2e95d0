// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/widgets/contrast.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <map>

namespace bitlupe::testing {

// An edit's text as its pixels show it.
struct TPaintedText {
    QColor Background; // the commonest colour inside the frame
    QColor Text;       // the pixel that stands out most from it; the background when none does
    int InkLeft = 0;   // the columns, inside the frame, in which the text has ink
    int InkWidth = 0;
    double Contrast() const { return ContrastRatio(Text, Background); }
};

// Where a line edit lays out its text, inside its frame, as the style gives it.
inline QRect LineEditContents(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
}

// Ink is a pixel that differs from the background by more than antialiasing's faintest edge.
inline TPaintedText MeasureImage(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    TPaintedText painted;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) {
            most = count;
            painted.Background = QColor(rgb);
        }
    painted.Text = painted.Background;
    int left = area.right() + 1;
    int right = area.left() - 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel(image.pixel(x, y));
            if (ContrastRatio(pixel, painted.Background) > painted.Contrast())
                painted.Text = pixel;
            if (ContrastRatio(pixel, painted.Background) > 1.2) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    painted.InkLeft = left;
    painted.InkWidth = std::max(0, right - left + 1);
    return painted;
}

// The frame's rounded corners reach one pixel into the contents' top and bottom rows.
inline TPaintedText MeasurePaintedText(QLineEdit& edit) {
    return MeasureImage(edit.grab().toImage(), LineEditContents(edit).adjusted(0, 1, 0, -1));
}

// The ink of the edit's text drawn whole, with the colours and font the edit paints it with.
inline int UnclippedInkWidth(const QLineEdit& edit, const TPaintedText& painted) {
    const int width = QFontMetrics(edit.font()).horizontalAdvance(edit.text()) + 40;
    const int height = QFontMetrics(edit.font()).height() + 20;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(painted.Background);
    QPainter painter(&image);
    painter.setFont(edit.font());
    painter.setPen(painted.Text);
    painter.drawText(QRect(20, 10, width - 40, height - 20), Qt::AlignLeft | Qt::AlignVCenter,
                     edit.text());
    painter.end();
    return MeasureImage(image, image.rect()).InkWidth;
}

// The room that the edit keeps for its text: inside the frame, less its text margins and the
// two pixels that QLineEdit keeps on each side.
inline int TextRoom(const QLineEdit& edit) {
    const QMargins margins = edit.textMargins();
    return LineEditContents(edit).width() - margins.left() - margins.right() - 2 * 2;
}

// The text and the one-pixel cursor after it fit the room, so QLineEdit does not scroll it.
inline bool TextFits(const QLineEdit& edit) {
    return qRound(QFontMetricsF(edit.font()).horizontalAdvance(edit.text())) + 1 <= TextRoom(edit);
}

} // namespace bitlupe::testing
