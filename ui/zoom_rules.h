// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rules of the view's zoom, in whole percent: its steps, how a length of the layout is
// rounded at a zoom, how frames grow and how a font's size follows. Knows no widget, so that
// building, re-layout, the style and the tests all read the same rules.

#include <algorithm>
#include <array>
#include <iterator>

namespace bitlupe::layout {

// The steps of the view's zoom, in percent.
inline constexpr std::array ZoomSteps{75, 100, 125, 150, 175, 200, 250, 300};

// The largest zoom at which frames and bevels keep their designed width.
inline constexpr int ThinFramesUpTo = 150;

// A place, size or width of the layout at a zoom: the one rounding rule, half up.
constexpr int Scaled(int value, int percent) {
    return (value * percent + 50) / 100;
}

// A length at a zoom back at 100 %, rounded to the nearest pixel; at least 1 for a size.
constexpr int Unscaled(int pixels, int percent) {
    return (pixels * 200 + percent) / (2 * percent);
}

// A frame, bevel or line drawn designed pixels wide: as designed up to 150 %, zoomed above.
constexpr int ZoomedFrame(int designed, int percent) {
    return percent <= ThinFramesUpTo ? designed : Scaled(designed, percent);
}

// Bevels and frames of 1 pixel, as the controls' own are.
constexpr int FrameWidth(int percent) {
    return ZoomedFrame(1, percent);
}

// A font's point size at a zoom: sized, never its picture scaled.
constexpr double ScaledPoints(double points, int percent) {
    return points * percent / 100.0;
}

// A font's point size at a zoom back at 100 %.
constexpr double UnscaledPoints(double points, int percent) {
    return points * 100 / percent;
}

// The next step up (direction > 0) or down (direction < 0) from a zoom, which may lie between
// the steps; the zoom itself when there is none that way.
constexpr int NextZoomStep(int percent, int direction) {
    if (direction > 0) {
        const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
        return next != ZoomSteps.end() ? *next : percent;
    }
    if (direction < 0) {
        const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), percent);
        return next != ZoomSteps.begin() ? *std::prev(next) : percent;
    }
    return percent;
}

static_assert(Scaled(5, 150) == 8 && Scaled(1, 175) == 2 && Scaled(1, 125) == 1);
static_assert(FrameWidth(150) == 1 && FrameWidth(175) == 2 && FrameWidth(300) == 3);
static_assert(NextZoomStep(130, 1) == 150 && NextZoomStep(130, -1) == 125);
static_assert(NextZoomStep(300, 1) == 300 && NextZoomStep(75, -1) == 75);

} // namespace bitlupe::layout
