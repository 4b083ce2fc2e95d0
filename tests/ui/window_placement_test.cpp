// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QRect>

#include <gtest/gtest.h>

namespace bitlupe::testing {
namespace {

struct FitCase {
    const char* Screen;
    QRect Available;
    QRect Expected;
};

constexpr QRect Designed{189, 157, 1343, 868};

TEST(WindowPlacementTest, DesignedPlaceWhereItFitsOtherwiseShrunkAndMovedIntoTheArea) {
    for (const FitCase& c : {
             FitCase{"1920 x 1080", {0, 0, 1920, 1080}, Designed},
             FitCase{"exactly the designed rectangle", Designed, Designed},
             FitCase{"1920 x 1080 below a 30 pixel panel", {0, 30, 1920, 1050}, Designed},
             FitCase{"1024 x 768", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
             FitCase{"1920 x 1200 at 1.5", {0, 0, 1280, 800}, {0, 0, 1280, 800}},
             FitCase{"1920 x 1080 at 2", {0, 0, 960, 540}, {0, 0, 960, 540}},
             FitCase{"wide enough, too low", {0, 0, 1920, 900}, {189, 32, 1343, 868}},
             FitCase{"tall enough, too narrow", {0, 0, 1400, 1200}, {57, 157, 1343, 868}},
             FitCase{
                 "second screen right of the first", {1920, 0, 1024, 768}, {1920, 0, 1024, 768}},
             FitCase{"no screen known", {}, Designed},
         })
        EXPECT_EQ(FitOuterRect(Designed, c.Available), c.Expected) << c.Screen;
}

} // namespace
} // namespace bitlupe::testing
