// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_look.h"

#include "ui/widgets/bounded_cache.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace bitlupe {

using namespace layout;

namespace {

// A palette to start from, by its contents, and the colours given to it.
struct TLook {
    qint64 Palette = 0;
    ColorId Text = ColorId::Default;
    ColorId Background = ColorId::Default;

    bool operator==(const TLook&) const = default;
};

size_t qHash(const TLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.Palette, static_cast<int>(look.Text),
                      static_cast<int>(look.Background));
}

} // namespace

QColor ColorOf(ColorId id) {
    const QPalette system = QApplication::palette();
    switch (id) {
    case ColorId::Default:
        return {};
    case ColorId::BtnFace:
        return system.color(QPalette::Button);
    case ColorId::Window:
        return system.color(QPalette::Base);
    case ColorId::WindowText:
        return system.color(QPalette::Text);
    case ColorId::BtnText:
        return system.color(QPalette::ButtonText);
    case ColorId::GradientActiveCaption:
        // No desktop setting for it exists here; this is the common default.
        return {185, 209, 234};
    case ColorId::Highlight:
        return system.color(QPalette::Highlight);
    case ColorId::Navy:
        return {0, 0, 128};
    case ColorId::Yellow:
        return {255, 255, 0};
    case ColorId::Fuchsia:
        return {255, 0, 255};
    case ColorId::MoneyGreen:
        return {192, 220, 192};
    case ColorId::Maroon:
        return {128, 0, 0};
    case ColorId::Green:
        return {0, 128, 0};
    case ColorId::Red:
        return {255, 0, 0};
    case ColorId::White:
        return {255, 255, 255};
    case ColorId::Black:
        return {0, 0, 0};
    }
    return {};
}

QFont MakeWindowFont(int percent) {
    // A metric twin of Arial, drawn 3 % tighter so that the captions laid out
    // for the classic 8 pt bitmap sans keep within their controls.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(ScaledPoints(8, percent));
    font.setLetterSpacing(QFont::PercentageSpacing, 97);
    return font;
}

QFont CourierFont(int pointSize, int percent) {
    QFont font(QStringLiteral("Liberation Mono"));
    font.setPointSizeF(ScaledPoints(pointSize, percent));
    font.setBold(true);
    return font;
}

QFont FontOf(FontId id, int percent) {
    switch (id) {
    case FontId::WindowFont:
    case FontId::Sans8:
    // Not the desktop's status bar font: the panels' widths were laid out for the 8 pt
    // window font, and a larger font cuts their texts off (Qt's default of 9 pt, used
    // where the desktop sets none, does so for four of them).
    case FontId::StatusBar:
        return MakeWindowFont(percent);
    case FontId::Serif8Bold:
    case FontId::Serif14Bold: {
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSizeF(ScaledPoints(id == FontId::Serif8Bold ? 8 : 14, percent));
        font.setBold(true);
        font.setItalic(true);
        return font;
    }
    case FontId::Courier12:
        return CourierFont(12, percent);
    case FontId::Courier10:
        return CourierFont(10, percent);
    }
    return MakeWindowFont(percent);
}

void ApplyColors(QWidget* widget, ColorId text, ColorId background, const QColor& shownText) {
    if (text == ColorId::Default && background == ColorId::Default)
        return;
    // The cells of a grid start from the same palette and get the same colours: the coloured
    // palette is made once and shared by all of them.
    static TBoundedCache<TLook, QPalette> coloured;
    const QPalette palette = coloured.Get({widget->palette().cacheKey(), text, background}, [&] {
        QPalette made = widget->palette();
        if (text != ColorId::Default)
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                for (auto group : {QPalette::Active, QPalette::Inactive})
                    made.setColor(group, role,
                                  shownText.isValid() ? shownText : ColorOf(text));
        if (background != ColorId::Default)
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                made.setColor(role, ColorOf(background));
        return made;
    });
    if (background != ColorId::Default)
        widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

} // namespace bitlupe
