// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts and colours that the layout tables name, apart from the tables, for whatever
// colours or dresses a control without building one.

namespace bitlupe::layout {

enum class FontId {
    WindowFont,  // the window font, a sans of 8 pt
    Sans8,       // the same face set explicitly, for the red and green captions
    Serif8Bold,  // "Times New Roman", 8 pt, bold italic
    Serif14Bold, // "Times New Roman", 14 pt, bold italic
    Courier12,   // "Courier New", 12 pt, bold
    Courier10,   // "Courier New", 10 pt, bold
    StatusBar,   // the status bar: the window font, which its panels were laid out for
};

enum class ColourId {
    Default,
    BtnFace,
    Window,
    WindowText,
    BtnText,
    GradientActiveCaption,
    Navy,
    Yellow,
    Fuchsia,
    MoneyGreen,
    Maroon,
    Green,
    Red,
    White,
    Black,
    Highlight,
    // Practice mode's marks of a cell's state, which no grid has.
    Aqua,
    LightRed,
    DarkGreen,
    DarkRed,
};

// A colour that is a role of the desktop, which its palette gives; the others are the same on
// every desktop. The light blue of an active title bar's gradient is a role too.
constexpr bool IsDesktopColour(ColourId id) {
    switch (id) {
    case ColourId::Default:
    case ColourId::BtnFace:
    case ColourId::Window:
    case ColourId::WindowText:
    case ColourId::BtnText:
    case ColourId::Highlight:
    case ColourId::GradientActiveCaption:
        return true;
    default:
        return false;
    }
}

} // namespace bitlupe::layout
