// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/panel.h"

#include "ui/widgets/bounded_cache.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace {

// The largest panel that is drawn from a picture, in pixels at 100 %: a cell at 300 % and more.
constexpr int MaxPictureArea = 64 * 64;

// Everything a panel's picture depends on.
struct TPanelFace {
    QSize Size;
    qreal Ratio = 1;
    int Dpi = 0;
    int LineWidth = 1;
    QRect Contents;
    QRgb Background = 0;
    QRgb Light = 0;
    QRgb Dark = 0;
    QRgb Text = 0;
    QFont Font;
    QString Caption;
    qreal CaptionScale = 1;

    bool operator==(const TPanelFace&) const = default;
};

size_t qHash(const TPanelFace& face, size_t seed = 0) {
    return qHashMulti(seed, face.Size.width(), face.Size.height(), face.LineWidth, face.Background,
                      face.Text, face.Caption);
}

// The bevel, the background and the caption, as every cell of the same look shows them. A
// background the toolkit has already filled is not filled again.
void DrawFace(QPainter& painter, const TPanelFace& face, const QPalette& pal, bool filled = false) {
    const QRect whole(QPoint(0, 0), face.Size);
    if (!filled)
        painter.fillRect(whole, QColor::fromRgba(face.Background));
    qDrawShadePanel(&painter, whole, pal, false, face.LineWidth);
    if (!face.Caption.isEmpty()) {
        if (face.CaptionScale != 1) {
            QFont font = painter.font();
            font.setPointSizeF(font.pointSizeF() * face.CaptionScale);
            painter.setFont(font);
        }
        painter.setPen(QColor::fromRgba(face.Text));
        painter.drawText(face.Contents, Qt::AlignCenter | Qt::TextSingleLine, face.Caption);
    }
}

} // namespace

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

// Hundreds of cells share a few looks, and laying out and drawing a caption takes many times
// longer than copying a picture of it. So each look is drawn once and copied from then on:
// pixel for pixel what drawing it would give, where the picture covers the cell (an opaque
// background, solid colours) and stands on whole device pixels.
void TPanel::SetCaptionScale(qreal scale) {
    if (scale == CaptionScale)
        return;
    CaptionScale = scale;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& pal = palette();
    const TPanelFace face{size(),
                          devicePixelRatioF(),
                          logicalDpiY(),
                          lineWidth(),
                          contentsRect(),
                          pal.color(backgroundRole()).rgba(),
                          pal.light().color().rgba(),
                          pal.dark().color().rgba(),
                          pal.color(foregroundRole()).rgba(),
                          font(),
                          Caption,
                          CaptionScale};
    const bool solid = pal.brush(backgroundRole()).style() == Qt::SolidPattern &&
                       pal.light().style() == Qt::SolidPattern &&
                       pal.dark().style() == Qt::SolidPattern;
    // Only cells are worth a picture; a panel as large as the window is drawn once anyway.
    const bool cell = face.Size.width() * face.Size.height() <= MaxPictureArea;
    if (!cell || !solid || qAlpha(face.Background) != 255 || face.Ratio != std::floor(face.Ratio)) {
        DrawFace(painter, face, pal, autoFillBackground() && solid);
        return;
    }
    static TBoundedCache<TPanelFace, QImage> drawn;
    const QImage found = drawn.Get(face, [&] {
        QImage picture(face.Size * face.Ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(face.Ratio);
        // A font is sized for the resolution of what it is drawn on: a screen of another than
        // the pictures' resolution gets its cells drawn.
        if (picture.logicalDpiY() != face.Dpi)
            return QImage();
        QPainter onPicture(&picture);
        onPicture.setFont(face.Font);
        DrawFace(onPicture, face, pal);
        return picture;
    });
    if (found.isNull())
        DrawFace(painter, face, pal);
    else
        painter.drawImage(0, 0, found);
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
