// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

#include <functional>

class QFontMetrics;
class QStyleOptionSlider;

namespace bitlupe {

// The application's style with the sizes it draws at a fixed number of pixels (indicators,
// scroll bars, margins, frames, arrows) laid out at the window's zoom instead.
class TZoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    // What a style zooms: the controls of the zoomed content; for popups (message boxes, menus)
    // besides these their layout's margins and spacing, icons and menu margins; or, for the
    // view's own scroll bars, which keep their size, nothing but the way they are drawn.
    enum class TParts { Content, Popups, ViewScrollBars };

    // Takes the style it draws with and belongs to `owner`; draws at the percent that `percent`
    // gives, whatever it is at the time.
    TZoomStyle(QStyle* base, QObject* owner, std::function<int()> percent, TParts parts);

    int Percent() const;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget = nullptr) const override;

private:
    // Draws a scroll bar whose option tells a zoomed resolution, with the metrics of the plain.
    void DrawWithZoomedArrows(const QStyleOptionSlider& zoomed, const QFontMetrics& plain,
                              QPainter* painter, const QWidget* widget) const;
    // A size at the zoom as it was laid out at 100 %.
    QSize Unzoomed(const QSize& size) const;
    // A size of the style's at 100 % and of contents at the zoom, for a popup's button or menu
    // item: its paddings and least sizes then grow with the zoom as its text does.
    template <typename Option>
    QSize ZoomedSize(ContentsType type, const Option& option, const QSize& contents,
                     const QWidget* widget) const;
    void DrawArrow(PrimitiveElement element, const QStyleOption& option, QPainter* painter) const;

    std::function<int()> ZoomPercent;
    TParts Parts = TParts::Content;
    // Set while a control is drawn as at 100 % to be magnified: the sizes are the style's own.
    mutable bool AtDesignedSize = false;
    // Set while a scroll bar is drawn with a zoomed resolution for its arrows' sake: the
    // metrics are taken at the resolution of these font metrics.
    mutable const QFontMetrics* PlainMetrics = nullptr;
};

} // namespace bitlupe
