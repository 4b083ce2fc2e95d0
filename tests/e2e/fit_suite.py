# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on screens where it may not fit."""

from accessible import extents, showing
from desktop import wait_for
from desktop_test import DESIGNED_OUTER, DesktopTest

class ScreenFit(DesktopTest):
    """The window on a screen where it may not fit: inside the screen, its
    scroll bars reach the status bar."""

    def test_window_fits_the_screen(self):
        self.wait_active(self.window)
        width, height = self.screen
        fits = self.scale is None and width >= 189 + 1343 and height >= 157 + 868

        def inside():
            left, top, w, h = self.desktop.outer_geometry(self.window)
            extents_known = self.desktop.frame_extents(self.window) is not None
            return (extents_known and left >= 0 and top >= 0 and left + w <= width
                    and top + h <= height)

        try:
            wait_for("the outer frame inside the screen", inside)
        except AssertionError:
            self.fail(f"outer frame {self.desktop.outer_geometry(self.window)} on a "
                      f"{width} x {height} screen at scale {self.scale or 1}")
        if fits:
            # The window is placed again once the window manager has told its frame; on a
            # busy machine the frame may be known a moment before that second placement.
            try:
                wait_for("the designed outer frame",
                         lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
            except AssertionError:
                pass
            self.assertEqual(self.desktop.outer_geometry(self.window), DESIGNED_OUTER)
            return

        status = self.control("Statusleiste")
        bars = [n for n in self.app.walk(depth=4)
                if n.getRoleName() == "scroll bar" and showing(n)]
        self.assertTrue(bars, "no scroll bar shows although the window is smaller than "
                              "its content")
        for bar in bars:
            value = bar.queryValue()
            value.currentValue = value.maximumValue

        def status_bar_end_on_screen():
            # The bar may be wider than the screen: its right end and its
            # bottom are the parts that lie farthest out.
            x, y, w, h = extents(status)
            return showing(status) and 0 <= x + w <= width and 0 <= y and y + h <= height \
                and (x, y, w, h)

        try:
            wait_for("the status bar's end scrolled into the screen", status_bar_end_on_screen)
        except AssertionError:
            self.fail(f"status bar at {extents(status)} after scrolling to the ends, "
                      f"screen {width} x {height}")


def screen_fit_case(size, scale):
    width, height = (int(v) for v in size.split("x"))
    scale = None if float(scale) == 1 else scale
    name = f"ScreenFit_{size}_at_{scale or 1}"
    return type(name, (ScreenFit,), {"screen": (width, height), "scale": scale})
