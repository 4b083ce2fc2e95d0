// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/control_look.h"

#include "ui/widgets/bounded_cache.h"
#include "ui/widgets/contrast.h"
#include "ui/zoom_rules.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace bitlupe {

using namespace layout;

namespace {

// A palette to start from, by its contents, and the colours given to it.
struct TLook {
    qint64 Palette = 0;
    ColourId Text = ColourId::Default;
    ColourId Background = ColourId::Default;

    bool operator==(const TLook&) const = default;
};

size_t qHash(const TLook& look, size_t seed = 0) {
    return qHashMulti(seed, look.Palette, static_cast<int>(look.Text),
                      static_cast<int>(look.Background));
}

// The light end of an active title bar's gradient, which the desktop's palette has no role for.
// On the classic desktop it is a pale tint of the selection blue over the white of the fields;
// the desktop's own field colour tinted towards its own highlight is the same role on any desktop:
// light on a light one, dark on a dark one, and of the highlight's hue. About a third of the way
// gives, on the classic palette, a colour that cannot be told from the classic light blue, and that
// one is then painted exactly. The alternate base, the other role near it, is a plain grey on most
// desktops: the bit patterns would no longer stand apart from the fields around them.
QColor CaptionGradient(const QPalette& system) {
    constexpr int TintPercent = 35;
    const QColor field = system.color(QPalette::Base);
    const QColor highlight = system.color(QPalette::Highlight);
    const auto tint = [](int from, int towards) {
        return (from * (100 - TintPercent) + towards * TintPercent + 50) / 100;
    };
    const QColor tinted(tint(field.red(), highlight.red()), tint(field.green(), highlight.green()),
                        tint(field.blue(), highlight.blue()));
    const QColor classic = QColor::fromRgb(ClassicCaptionGradient);
    return ContrastRatio(tinted, classic) < SameBackgroundContrast ? classic : tinted;
}

} // namespace

QColor ColourOf(ColourId id) {
    const QPalette system = QApplication::palette();
    switch (id) {
    case ColourId::Default:
        return {};
    case ColourId::BtnFace:
        return system.color(QPalette::Button);
    case ColourId::Window:
        return system.color(QPalette::Base);
    case ColourId::WindowText:
        return system.color(QPalette::Text);
    case ColourId::BtnText:
        return system.color(QPalette::ButtonText);
    case ColourId::GradientActiveCaption:
        return CaptionGradient(system);
    case ColourId::Highlight:
        return system.color(QPalette::Highlight);
    case ColourId::Navy:
        return {0, 0, 128};
    case ColourId::Yellow:
        return {255, 255, 0};
    case ColourId::Fuchsia:
        return {255, 0, 255};
    case ColourId::MoneyGreen:
        return {192, 220, 192};
    case ColourId::Maroon:
        return {128, 0, 0};
    case ColourId::Green:
        return {0, 128, 0};
    case ColourId::Red:
        return {255, 0, 0};
    case ColourId::White:
        return {255, 255, 255};
    case ColourId::Black:
        return {0, 0, 0};
    case ColourId::Aqua:
        return {0, 255, 255};
    case ColourId::LightRed:
        return {255, 192, 192};
    case ColourId::DarkGreen:
        return {0, 100, 0};
    case ColourId::DarkRed:
        return {176, 0, 0};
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

void ApplyColours(QWidget* widget, ColourId text, ColourId background, const QColor& shownText) {
    if (text == ColourId::Default && background == ColourId::Default)
        return;
    // The cells of a grid start from the same palette and get the same colours: the coloured
    // palette is made once and shared by all of them.
    static TBoundedCache<TLook, QPalette> coloured;
    const QPalette palette = coloured.Get({widget->palette().cacheKey(), text, background}, [&] {
        QPalette made = widget->palette();
        if (text != ColourId::Default)
            for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                for (auto group : {QPalette::Active, QPalette::Inactive})
                    made.setColor(group, role,
                                  shownText.isValid() ? shownText : ColourOf(text));
        if (background != ColourId::Default)
            for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
                made.setColor(role, ColourOf(background));
        return made;
    });
    if (background != ColourId::Default)
        widget->setAutoFillBackground(true);
    widget->setPalette(palette);
}

} // namespace bitlupe
