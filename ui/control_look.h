// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/look_ids.h"

#include <QColor>
#include <QFont>

class QWidget;

namespace bitlupe {

// The classic desktop's light blue of an active title bar's gradient, which the design's bit
// patterns were drawn on.
inline constexpr QRgb ClassicCaptionGradient = 0xffb9d1ea;

// The colours and fonts of the layout tables as Qt values; a font at a zoom in percent is sized,
// never its picture scaled.
QColor ColourOf(layout::ColourId id);
QFont MakeWindowFont(int percent = 100);
QFont CourierFont(int pointSize, int percent = 100);
QFont FontOf(layout::FontId id, int percent = 100);

// Colours a control: text in the roles that its kind paints text with, the background in the
// roles that it fills. The text is shown in the given colour where one is given, else in its own.
void ApplyColours(QWidget* widget, layout::ColourId text, layout::ColourId background,
                 const QColor& shownText = {});

} // namespace bitlupe
