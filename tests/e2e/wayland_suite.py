# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a native Wayland client of sway."""

import os

import png
import practice
from accessible import extents, text_of
from desktop import wait_for
from desktop_test import DESIGNED_OUTER, STARTING_TEXT, DesktopTest, windows1252_bits
from keys_suite import Keys
from lesson_suite import Lesson
from practice_suite import Practice
from sway import SwayDesktop

# The desktop entry whose name the window's app_id must carry; given on the command line.
DESKTOP_ENTRY = None


class WaylandLesson(DesktopTest):
    """The program as a native Wayland client of sway: the compositor draws
    the frame, and keys come from a virtual keyboard. A Wayland client cannot
    place its own window, so only the outer size is checked, not the
    position."""

    @classmethod
    def make_desktop(cls):
        return SwayDesktop(*cls.screen)

    test_title_bar_reads_bitlupe = Lesson.test_title_bar_reads_bitlupe
    test_focus_is_in_input_memo_after_start = Lesson.test_focus_is_in_input_memo_after_start
    test_german_text_typed_and_converted_with_alt_u = \
        Lesson.test_german_text_typed_and_converted_with_alt_u
    test_empty_input_is_refused_with_achtung_box_closed_by_enter = \
        Lesson.test_empty_input_is_refused_with_achtung_box_closed_by_enter
    test_ctrl_plus_zooms_the_lesson_and_ctrl_zero_restores_it = \
        Lesson.test_ctrl_plus_zooms_the_lesson_and_ctrl_zero_restores_it

    def test_app_id_names_the_desktop_entry(self):
        # Task bars and docks find the window's name and icon by its app_id.
        entry = os.path.basename(DESKTOP_ENTRY)
        self.assertTrue(os.path.isfile(DESKTOP_ENTRY), f"no desktop entry {DESKTOP_ENTRY}")
        app_id = self.desktop.app_id(self.window)
        self.assertEqual(app_id + ".desktop", entry,
                         f"the window's app_id is {app_id!r}, the desktop entry {entry!r}")

    def test_outer_size_with_the_compositors_frame_is_designed(self):
        self.wait_active(self.window)
        designed = DESIGNED_OUTER[2:]
        try:
            wait_for(f"the outer frame at {designed[0]} x {designed[1]}",
                     lambda: self.desktop.outer_geometry(self.window)[2:] == designed)
        except AssertionError:
            self.fail(f"outer frame {self.desktop.outer_geometry(self.window)} (left, top, "
                      f"width, height), client {self.desktop.client_size(self.window)}; "
                      f"expected {designed[0]} x {designed[1]}")

    def test_alt_c_ends_with_zero(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+c")
        self.expect_exit_zero("Alt+C")

    def wait_full_screen(self):
        wait_for("the lesson full screen",
                 lambda: self.desktop.view(self.window).get("fullscreen_mode") == 1)

    def wait_active_over_full_screen(self, window, what):
        """Waits until a window opened over the full-screen lesson has the keyboard."""
        try:
            self.wait_active(window)
        except AssertionError:
            mode = self.desktop.view(self.window).get("fullscreen_mode")
            self.fail(f"sway focuses {self.desktop.active_window()}, not {what} {window}; the "
                      f"lesson's fullscreen_mode is {mode}")

    def test_achtung_box_takes_the_keyboard_in_presentation_mode(self):
        # A Wayland client cannot give itself the focus; a box opened over the full-screen
        # lesson must still be the window that the keys reach.
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("F11")
        self.wait_full_screen()
        self.replace_memo_text([])
        self.desktop.key("alt+u")
        box = self.program.window_titled("Achtung")
        self.wait_active_over_full_screen(box, "the box")
        self.desktop.key("Return")
        wait_for("the box to close", lambda: box not in self.desktop.windows_of(self.program.pid))
        self.wait_active(self.window)
        self.assertEqual(text_of(self.control("Eingabetext")), "",
                         "the refused input changed the memo")
        self.wait_full_screen()
        self.desktop.key("alt+c")
        self.expect_exit_zero("Alt+C after the box")

    def test_key_overview_takes_the_keyboard_in_presentation_mode(self):
        # The overview blocks the lesson: were it not focused, no key would reach either.
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("F11")
        self.wait_full_screen()
        memo = text_of(self.control("Eingabetext"))
        self.desktop.key("F1")
        overview = self.program.window_titled("Tasten von Bitlupe")
        self.wait_active_over_full_screen(overview, "the overview")
        self.desktop.key("Escape")
        wait_for("the overview to close",
                 lambda: overview not in self.desktop.windows_of(self.program.pid))
        self.wait_active(self.window)
        self.wait_full_screen()
        self.wait_focus("Eingabetext")
        self.assertEqual(text_of(self.control("Eingabetext")), memo,
                         "Esc in the overview changed the input")
        self.desktop.key("alt+c")
        self.expect_exit_zero("Alt+C after the overview")

    practice_on = Practice.practice_on
    cell_nodes = Practice.cell_nodes
    cells = Practice.cells
    wait_cells = Practice.wait_cells
    wait_named = Practice.wait_named
    derived_places = staticmethod(Practice.derived_places)
    practice_panel = Practice.practice_panel
    wait_panel = Practice.wait_panel

    def test_practice_hides_the_first_row_of_ip_and_f8_reveals_a_bit(self):
        keys, _ = self.practice_on()
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        cells = self.wait_cells("the first row of IP hidden", lambda cells: all(
            cells[(practice.IP, n)].hidden for n in range(1, 9)))
        bits = windows1252_bits(STARTING_TEXT[:8])
        self.assertEqual([cells[(practice.BLOCK, n)].bit for n in range(1, 65)], list(bits))
        self.wait_panel("Übungsmodus: 16 Bits verdeckt")
        self.desktop.key(keys["next"])
        self.wait_panel("Übungsmodus: 16 Bits verdeckt, aktuell IP-Zelle 1")
        self.desktop.key(keys["next"])
        self.wait_named(practice.IP, 1, f"IP-Zelle 1, Position 58, Bit {bits[57]}, "
                                        f"aus Block-Zelle 58")
        self.wait_panel("Übungsmodus: 15 Bits verdeckt")
        self.desktop.key(keys["toggle"])
        self.wait_panel("")
        self.wait_cells("the first row of IP shown plainly", lambda cells: [
            cells[(practice.IP, n)].name for n in range(1, 9)] == [
            f"IP-Zelle {n}, Position {p}, Bit {bits[p - 1]}"
            for n, p in enumerate(practice.IP_FIRST_ROW, 1)])

    clipboard_picture = Practice.clipboard_picture
    practice_on_the_practice_text = Practice.practice_on_the_practice_text

    def test_lesson_picture_read_back_with_wl_paste(self):
        keys, copy = self.practice_on_the_practice_text()
        # A Wayland client knows no place on the screen: the extents count from the window.
        lesson = extents(self.control("Arbeitsfläche"))
        self.assertEqual(lesson[2:], (1321, 825), "the lesson's size at 100 %")

        def first_row_of_ip():
            """The looks of the first row of IP on the picture that the key copies."""
            self.desktop.key(copy)
            self.wait_panel(practice.PICTURE_COPIED)
            picture = png.decode(self.clipboard_picture(
                ["wl-paste", "--no-newline", "--type", "image/png"], lesson[2:]))
            looks = []
            for n in range(1, 9):
                x, y, w, h = extents(self.cell_nodes()[(practice.IP, n)])
                looks.append(bytes().join(picture.region(x - lesson[0], y - lesson[1], w, h)))
            return looks

        # Hidden, the cells are one look, "?", though their bits differ.
        hidden = first_row_of_ip()
        self.assertEqual(len(set(hidden)), 1, "the hidden IP cells differ on the picture")
        # Revealed, once the notice has passed, the next picture shows two looks, 0 and 1.
        self.desktop.key(keys["all"])
        self.wait_panel("Übungsmodus", timeout=15.0)
        revealed = first_row_of_ip()
        self.assertEqual(len(set(revealed)), 2, "the revealed IP cells on the picture")
        self.assertNotIn(hidden[0], revealed, "a revealed cell looks hidden on the picture")

    layout = "virtual"
    zoom_steps = Keys.zoom_steps
    test_f1_shows_the_table_and_esc_closes_it_without_clearing = \
        Keys.test_f1_shows_the_table_and_esc_closes_it_without_clearing

    def test_ctrl_with_the_plus_key_zooms_in(self):
        # The virtual keyboard sends the + as its own key; Ctrl+= and Ctrl with the keypad's +
        # zoom in too.
        self.zoom_steps([(["ctrl+plus"], 125), (["ctrl+equal"], 150), (["ctrl+KP_Add"], 175),
                         (["ctrl+minus"], 150), (["ctrl+0"], 100)])
