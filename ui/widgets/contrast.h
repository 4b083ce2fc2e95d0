// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Contrast of text against its background as WCAG 2.1 measures it, from 1 : 1 to 21 : 1.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast that a text of the lesson has against its background (WCAG 2.1 AA).
inline constexpr double LegibleContrast = 4.5;

// What a text colour that is shifted to be legible aims for, above the legible 4.5 : 1:
// antialiasing paints thin strokes, such as the small numbers and the "1" and the "2" of the
// window font, in no pixel with the full colour.
inline constexpr double AimedContrast = 5.5;

struct TColourPair {
    QColor Text;
    QColor Background;
};

// The pair as it is when it is legible. Otherwise a text lighter than its background is drawn in
// the darkest lighter shade of its own hue that reaches the given contrast, at least the legible;
// where no lighter shade does, and for a darker text, the darker of the two is drawn in the
// lightest darker shade of its own hue that reaches it.
TColourPair LegiblePair(const TColourPair& pair, double contrast = LegibleContrast);

// Backgrounds this close count as the same: a light desktop's button face is the one that the
// colours were chosen for, a white one or a dark one is not.
inline constexpr double SameBackgroundContrast = 1.1;

// A fixed text colour on a background that the desktop gives. Where that background is the one
// the colour was chosen for, or the colour is legible on it, the colour is painted as given.
// Where the desktop has changed the background, the colour keeps its hue and is drawn lighter or
// darker, as little as it takes, until it has the legible contrast: first in the direction away
// from the background, else in the other; where no shade of the hue has it, black or white,
// whichever has more.
QColor FixedTextOn(const QColor& text, const QColor& background, const QColor& chosenFor,
                   double contrast = LegibleContrast);
