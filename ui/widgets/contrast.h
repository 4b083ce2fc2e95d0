// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// Contrast of text against its background as WCAG 2.1 measures it, from 1 : 1 to 21 : 1.
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// The least contrast that a text of the lesson has against its background (WCAG 2.1 AA).
inline constexpr double LegibleContrast = 4.5;

struct TColourPair {
    QColor Text;
    QColor Background;
};

// The pair as it is when it is legible; otherwise the darker of the two is drawn in the
// lightest darker shade of its own hue that reaches the given contrast, at least the legible.
TColourPair LegiblePair(const TColourPair& pair, double contrast = LegibleContrast);
