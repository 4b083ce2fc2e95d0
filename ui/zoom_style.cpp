// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom_style.h"

#include "ui/zoom_rules.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>

#include <cmath>
#include <type_traits>

namespace bitlupe {

namespace {

// The side of an arrow's triangle at 100 %, across its base.
constexpr int ArrowBase = 7;

constexpr QStyle::SubControls ScrollBarButtons =
    QStyle::SC_ScrollBarAddLine | QStyle::SC_ScrollBarSubLine;

// Calls draw with a copy of the option, of the option's own kind, that covers rect.
template <typename Draw> void WithRect(const QStyleOption* option, const QRect& rect, Draw draw) {
    const auto drawCopy = [&](auto copy) {
        copy.rect = rect;
        draw(&copy);
    };
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        drawCopy(*frame);
    else if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option))
        drawCopy(*tool);
    else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        drawCopy(*button);
    else
        drawCopy(*option);
}

// Calls draw with the rectangle of the designed size at the origin, the painter magnified so
// that this rectangle covers rect: what is drawn grows as a shape, never as a picture.
template <typename Draw>
void Magnified(QPainter* painter, const QRect& rect, const QSize& designed, Draw draw) {
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(qreal(rect.width()) / designed.width(),
                   qreal(rect.height()) / designed.height());
    draw(QRect(QPoint(0, 0), designed));
    painter->restore();
}

// Font metrics that tell the style a resolution of the zoom's share of the screen's: the
// style sizes some pictures (the scroll bars' arrows) by that resolution.
QFontMetrics ZoomedFontMetrics(const QStyleOption& option, int percent) {
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    const qreal dpi = option.fontMetrics.fontDpi() * percent / 100.0;
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    return QFontMetrics(QFont(), &device);
}

} // namespace

TZoomStyle::TZoomStyle(QStyle* base, QObject* owner, std::function<int()> percent, TParts parts)
    : QProxyStyle(base), ZoomPercent(std::move(percent)), Parts(parts) {
    setParent(owner);
}

int TZoomStyle::Percent() const {
    return ZoomPercent();
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    int designed = 0;
    if (PlainMetrics != nullptr && option != nullptr) {
        // The style sizes its metrics by the resolution too; only the arrows are to follow the
        // zoomed one given to a scroll bar's drawing.
        QStyleOption plain(*option);
        plain.fontMetrics = *PlainMetrics;
        designed = QProxyStyle::pixelMetric(metric, &plain, widget);
    } else {
        designed = QProxyStyle::pixelMetric(metric, option, widget);
    }
    if (AtDesignedSize || Parts == TParts::ViewScrollBars)
        return designed;
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_ButtonMargin:
    case PM_ButtonIconSize:
    case PM_MenuButtonIndicator:
        return layout::Scaled(designed, Percent());
    case PM_DefaultFrameWidth:
    case PM_ButtonDefaultIndicator:
        // Bevels and frames follow the rule of the controls' own frames.
        return layout::ZoomedFrame(designed, Percent());
    default:
        break;
    }
    // The window's controls stand at places of their own; only a popup is laid out by the
    // style's margins and spacing.
    if (Parts != TParts::Popups)
        return designed;
    switch (metric) {
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_MessageBoxIconSize:
    case PM_SmallIconSize:
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return layout::Scaled(designed, Percent());
    case PM_MenuPanelWidth:
    case PM_ToolTipLabelFrameWidth:
        return layout::ZoomedFrame(designed, Percent());
    default:
        return designed;
    }
}

void TZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (Percent() == 100 || option == nullptr || Parts == TParts::ViewScrollBars) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const int frame = layout::FrameWidth(Percent());
    switch (element) {
    case PE_IndicatorArrowUp:
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
        DrawArrow(element, *option, painter);
        return;
    case PE_FrameLineEdit:
    case PE_Frame:
    case PE_PanelButtonCommand:
        if (frame > 1) {
            // The style draws these with 1-pixel lines along the rectangle's edge. Drawn again
            // one pixel further in, each time, the lines stand side by side as one frame.
            for (int inset = 0; inset < frame; ++inset)
                WithRect(option, option->rect.adjusted(inset, inset, -inset, -inset),
                         [&](const QStyleOption* inner) {
                             QProxyStyle::drawPrimitive(element, inner, painter, widget);
                         });
            return;
        }
        break;
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox:
        if (frame > 1) {
            // The indicator is drawn as at 100 % and magnified as a shape, so that its ring
            // and its mark grow with it and stay sharp.
            Magnified(painter, option->rect, Unzoomed(option->rect.size()),
                      [&](const QRect& designed) {
                          WithRect(option, designed, [&](const QStyleOption* small) {
                              QProxyStyle::drawPrimitive(element, small, painter, widget);
                          });
                      });
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr || Percent() == 100) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Qt's raster engine hands a fill of more than about 96 rows to worker threads, and for a
    // scroll bar's few plain fills waking them takes many times longer than the drawing; most
    // of a zoom step's repaint went there. Drawn in bands of fewer rows, each fill stays on
    // this thread. Some gradient pixels come out one shade apart, so at 100 % the bars are
    // drawn whole, as when the window opened.
    const auto inBands = [&](auto draw) {
        constexpr int Band = 64;
        const QRect& r = bar->rect;
        for (int top = r.top(); top <= r.bottom(); top += Band) {
            painter->save();
            painter->setClipRect(QRect(r.left(), top, r.width(), Band), Qt::IntersectClip);
            draw();
            painter->restore();
        }
    };
    if (Parts == TParts::ViewScrollBars) {
        inBands([&] { QProxyStyle::drawComplexControl(CC_ScrollBar, bar, painter, widget); });
        return;
    }
    QStyleOptionSlider zoomed(*bar);
    zoomed.fontMetrics = ZoomedFontMetrics(*bar, Percent());
    const int frame = layout::FrameWidth(Percent());
    if (frame <= 1) {
        inBands([&] { DrawWithZoomedArrows(zoomed, bar->fontMetrics, painter, widget); });
        return;
    }
    // The bar is drawn as at 100 % and magnified as shapes, so that its lines grow with the
    // zoom. Its buttons' arrows then come out as magnified pictures; the middle of each
    // button, which holds its arrow but none of its lines, is drawn again at the zoomed size.
    QStyleOptionSlider designed(*bar);
    QRegion middles;
    for (const SubControl button : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if (!(bar->subControls & button))
            continue;
        const QRect whole = subControlRect(CC_ScrollBar, bar, button, widget);
        const int side = std::min(whole.width(), whole.height()) - 2 * (frame + 2);
        if (side > 0)
            middles +=
                QRect(0, 0, side, side).translated(whole.center() - QPoint(side / 2, side / 2));
    }
    zoomed.subControls &= ScrollBarButtons;
    inBands([&] {
        Magnified(painter, bar->rect, Unzoomed(bar->rect.size()), [&](const QRect& small) {
            designed.rect = small;
            AtDesignedSize = true;
            QProxyStyle::drawComplexControl(CC_ScrollBar, &designed, painter, widget);
            AtDesignedSize = false;
        });
        if (middles.isEmpty())
            return;
        painter->save();
        painter->setClipRegion(middles, Qt::IntersectClip);
        DrawWithZoomedArrows(zoomed, bar->fontMetrics, painter, widget);
        painter->restore();
    });
}

template <typename Option>
QSize TZoomStyle::ZoomedSize(ContentsType type, const Option& option, const QSize& contents,
                             const QWidget* widget) const {
    const auto unzoomed = [this](int pixels) { return layout::Unscaled(pixels, Percent()); };
    Option designed(option);
    QFont font = widget != nullptr ? widget->font() : QFont();
    if constexpr (std::is_same_v<Option, QStyleOptionMenuItem>) {
        font = option.font;
        designed.maxIconWidth = unzoomed(option.maxIconWidth);
        designed.reservedShortcutWidth = unzoomed(option.reservedShortcutWidth);
    }
    font.setPointSizeF(layout::UnscaledPoints(font.pointSizeF(), Percent()));
    designed.fontMetrics = QFontMetrics(font);
    if constexpr (std::is_same_v<Option, QStyleOptionMenuItem>)
        designed.font = font;
    AtDesignedSize = true;
    const QSize size = QProxyStyle::sizeFromContents(
        type, &designed, QSize(unzoomed(contents.width()), unzoomed(contents.height())), widget);
    AtDesignedSize = false;
    return {layout::Scaled(size.width(), Percent()), layout::Scaled(size.height(), Percent())};
}

QSize TZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                   const QSize& contents, const QWidget* widget) const {
    if (Parts == TParts::Popups && Percent() != 100 && option != nullptr) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            button != nullptr && type == CT_PushButton)
            return ZoomedSize(type, *button, contents, widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item != nullptr && type == CT_MenuItem)
            return ZoomedSize(type, *item, contents, widget);
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void TZoomStyle::DrawWithZoomedArrows(const QStyleOptionSlider& zoomed, const QFontMetrics& plain,
                                      QPainter* painter, const QWidget* widget) const {
    PlainMetrics = &plain;
    QProxyStyle::drawComplexControl(CC_ScrollBar, &zoomed, painter, widget);
    PlainMetrics = nullptr;
}

QSize TZoomStyle::Unzoomed(const QSize& size) const {
    const auto unzoomed = [this](int pixels) {
        return std::max(1, layout::Unscaled(pixels, Percent()));
    };
    return {unzoomed(size.width()), unzoomed(size.height())};
}

void TZoomStyle::DrawArrow(PrimitiveElement element, const QStyleOption& option,
                           QPainter* painter) const {
    // The style draws its arrows from a picture of a fixed size; at a zoom the triangle is
    // drawn as a shape of the zoomed size, so that it stays sharp.
    const QRect& r = option.rect;
    const qreal base =
        qMin<qreal>(layout::Scaled(ArrowBase, Percent()), qMin(r.width(), r.height()));
    const qreal half = base / 2;
    const qreal depth = (base + 1) / 2;
    const QPointF centre = QRectF(r).center();
    QPolygonF triangle;
    switch (element) {
    case PE_IndicatorArrowUp:
        triangle << QPointF(-half, depth / 2) << QPointF(half, depth / 2) << QPointF(0, -depth / 2);
        break;
    case PE_IndicatorArrowDown:
        triangle << QPointF(-half, -depth / 2) << QPointF(half, -depth / 2)
                 << QPointF(0, depth / 2);
        break;
    case PE_IndicatorArrowLeft:
        triangle << QPointF(depth / 2, -half) << QPointF(depth / 2, half) << QPointF(-depth / 2, 0);
        break;
    default:
        triangle << QPointF(-depth / 2, -half) << QPointF(-depth / 2, half)
                 << QPointF(depth / 2, 0);
        break;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(
        option.palette.color(option.state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    painter->drawPolygon(triangle.translated(centre));
    painter->restore();
}

} // namespace bitlupe
