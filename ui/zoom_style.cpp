// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom_style.h"

#include "ui/des_layout.h"

#include <QPainter>
#include <QStyleOption>

namespace bitlupe {

namespace {

// The side of an arrow's triangle at 100 %, across its base.
constexpr int ArrowBase = 7;

} // namespace

TZoomStyle::TZoomStyle(QStyle* base, QObject* parent) : QProxyStyle(base) {
    setParent(parent);
}

int TZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                            const QWidget* widget) const {
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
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
        return layout::Scaled(designed, Zoom);
    case PM_DefaultFrameWidth:
    case PM_ButtonDefaultIndicator:
        // Bevels and frames stay as they are up to 150 %, as the controls' own frames do.
        return Zoom <= 150 ? designed : layout::Scaled(designed, Zoom);
    default:
        return designed;
    }
}

void TZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    const bool arrow = element == PE_IndicatorArrowUp || element == PE_IndicatorArrowDown ||
                       element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight;
    if (!arrow || Zoom == 100 || option == nullptr) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The style draws its arrows from a picture of a fixed size; at a zoom the triangle is
    // drawn as a shape of the zoomed size, so that it stays sharp.
    const QRect& r = option->rect;
    const qreal base = qMin<qreal>(layout::Scaled(ArrowBase, Zoom), qMin(r.width(), r.height()));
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
        option->palette.color(option->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
                              QPalette::ButtonText));
    painter->drawPolygon(triangle.translated(centre));
    painter->restore();
}

} // namespace bitlupe
