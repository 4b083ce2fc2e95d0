// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_placement.h"

#include <QMargins>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>
#include <optional>

namespace bitlupe::testing {
namespace {

// Checks the placement rules as pure functions of rectangles, margins and a platform name, so no
// window or screen is needed. Three tests walk tables whose rows pair inputs with the expected
// answer, and the text in each row is streamed into the failure message to identify it. The last
// test instead compares the client sizes that two frames leave inside the same outer rectangle.
struct FitCase {
    const char* Screen;
    // A default QRect, with zero width and height, stands for no known screen; the designed
    // rectangle must then come back unchanged.
    QRect Available;
    QRect Expected;
};

// Outer rectangle as x, y, width, height: it spans to 189 + 1343 = 1532 and 157 + 868 = 1025, so
// an area starting at the origin needs at least that much to leave it in place.
constexpr QRect Designed{189, 157, 1343, 868};

TEST(WindowPlacementTest, DesignedPlaceWhereItFitsOtherwiseShrunkAndMovedIntoTheArea) {
    // Each axis is settled on its own. At 1920 x 900 the height 868 still fits, so only y moves,
    // to 900 - 868 = 32; at 1400 wide x becomes 1400 - 1343 = 57. At 1024 x 768 neither size fits,
    // and the area itself is the result.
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

struct FrameCase {
    const char* Desktop;
    const char* Platform;
    // Zero margins are ambiguous: under xcb they are taken as no frame, under the Wayland names as
    // a frame Qt was not told about.
    QMargins Reported;
    QMargins Expected;
};

TEST(WindowPlacementTest, FrameIsQtsWhereKnownAndAssumedWhereACompositorDrawsItUntold) {
    const QMargins openbox{1, 20, 1, 5};
    const QMargins qtDecoration{5, 30, 5, 5};
    for (const FrameCase& c : {
             FrameCase{"X11 under openbox", "xcb", openbox, openbox},
             FrameCase{"X11 without a window manager", "xcb", {}, {}},
             FrameCase{"Wayland, Qt draws the frame", "wayland", qtDecoration, qtDecoration},
             FrameCase{"Wayland, the compositor draws it", "wayland", {}, AssumedCompositorFrame},
             FrameCase{"Wayland with EGL, the compositor draws it",
                       "wayland-egl",
                       {},
                       AssumedCompositorFrame},
             FrameCase{"offscreen", "offscreen", {}, {}},
         })
        EXPECT_EQ(PlacementFrame(QString::fromLatin1(c.Platform), c.Reported), c.Expected)
            << c.Desktop;
}

struct AgainCase {
    const char* Moment;
    // nullopt means not placed yet, which differs from QMargins{}, placed while no frame was
    // known; only the former places again on an empty frame.
    std::optional<QMargins> PlacedFor;
    QMargins Frame;
    bool Again;
};

TEST(WindowPlacementTest, PlacedAgainWhenTheFrameComesOrChangesNotWhenItVanishesForAMoment) {
    const QMargins openbox{1, 20, 1, 5};
    for (const AgainCase& c : {
             AgainCase{"first shown, no frame yet", std::nullopt, {}, true},
             AgainCase{"first shown, framed at once", std::nullopt, openbox, true},
             AgainCase{"the window manager's frame arrives", QMargins{}, openbox, true},
             AgainCase{"the frame changes", openbox, {2, 25, 2, 2}, true},
             AgainCase{"the same frame once more", openbox, openbox, false},
             AgainCase{"still no frame", QMargins{}, {}, false},
             AgainCase{"out of full screen, the frame not yet back", openbox, {}, false},
         })
        EXPECT_EQ(PlacesAgain(c.PlacedFor, c.Frame), c.Again) << c.Moment;
}

TEST(WindowPlacementTest, AssumedFrameLeavesTheClientNoLargerThanUnderOpenbox) {
    const QSize designed = Designed.size();
    // QMargins run left, top, right, bottom, so the client here is 1343 - 2 = 1341 by 868 - 25 =
    // 843, the upper limit for the assumed frame.
    const QSize underOpenbox = designed.shrunkBy({1, 20, 1, 5});
    const QSize assumed = designed.shrunkBy(AssumedCompositorFrame);
    EXPECT_LE(assumed.width(), underOpenbox.width());
    EXPECT_LE(assumed.height(), underOpenbox.height());
}

} // namespace
} // namespace bitlupe::testing
