#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on a real desktop: Xvfb, openbox, real key events and the
accessibility bus; or sway, Wayland's virtual keyboard and the accessibility
bus. Usage:
  bitlupe_e2e.py PROGRAM lesson [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM fit WIDTHxHEIGHT SCALE
  bitlupe_e2e.py PROGRAM keys LAYOUT [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM practice LAYOUT [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM colours darker|highcontrast [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM wayland DESKTOP_ENTRY [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM orca [TEST_NAME_PATTERN ...]"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import accessible
import png
import practice
import screen_reader
from accessible import describe, extents, showing, text_of
from desktop import Desktop, Program, wait_for
from sway import SwayDesktop

PROGRAM = None
DESKTOP_ENTRY = None
NOBODY = 65534

DESIGNED_OUTER = (189, 157, 1343, 868)

# Typed on the German keyboard: umlauts, sharp s and a line break.
GERMAN_LINES = ("Grüße aus Köln", "Äpfel über Öl")

# The input memo's text at start.
STARTING_TEXT = ("Verschiebe niemals auf morgen, was sich \r\n"
                 "auch mühelos auf übermorgen verschieben \r\nlässt.\r\n")


def windows1252_bits(text):
    return "".join(f"{byte:08b}" for byte in text.encode("cp1252"))


def memo_text(lines):
    return "\r\n".join(lines)


# The three memos of the text side, and how many of a memo's characters show one character of
# the text: the character itself, a three-digit code and a blank, eight bits and a blank.
MEMO_WIDTHS = (("Eingabetext", 1), ("Codes der Eingabezeichen", 4),
               ("Bitmuster der Eingabezeichen", 9))


class Screen:
    """The screen's pixels as the X server shows them, read once."""

    def __init__(self, desktop):
        data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=desktop.env,
                              capture_output=True, check=True, timeout=30).stdout
        # A binary PPM: "P6", width, height, the largest value, then RGB bytes.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[at + 1:]

    def background(self, box):
        """The colour behind a character's box (x, y, width, height): the commonest one in its
        bottom row, below the baseline, which the strokes of capitals and digits do not reach.
        (Qt gives a memo's character boxes a few pixels above the line it draws, by the
        document's margin; their bottom row still lies in the line, below its baseline.)"""
        x, y, w, h = box
        counts = {}
        for row in range(max(0, y + h - 1), min(self.height, y + h)):
            for column in range(max(0, x + 1), min(self.width, x + w - 1)):
                i = 3 * (row * self.width + column)
                colour = tuple(self.pixels[i:i + 3])
                counts[colour] = counts.get(colour, 0) + 1
        return max(counts, key=counts.get) if counts else None


def character_box(node, offset):
    return tuple(node.queryText().getCharacterExtents(offset, accessible.pyatspi.DESKTOP_COORDS))


class DesktopTest(unittest.TestCase):
    """One desktop for the whole class; one program per test."""

    screen = (1920, 1080)
    scale = None
    desktop = None

    @classmethod
    def make_desktop(cls):
        return Desktop(*cls.screen)

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.make_desktop().start()
        try:
            accessible.connect(cls.desktop)
        except BaseException:
            cls.desktop.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def setUp(self):
        env = {"QT_SCALE_FACTOR": str(self.scale)} if self.scale else {}
        self.program = Program(self.desktop, PROGRAM, env)
        self.addCleanup(self.program.stop)
        self.window = self.program.main_window()
        self.app = accessible.Application(self.program.pid)

    # ---- helpers ---------------------------------------------------------------

    def wait_active(self, window):
        wait_for(f"window {window:#x} to be the active one",
                 lambda: self.desktop.active_window() == window)

    def control(self, name):
        return self.app.find(name)

    def wait_text(self, name, expected, timeout=10.0):
        node = self.control(name)
        try:
            return wait_for(f"{name} to read {expected!r}",
                            lambda: text_of(node) == expected or None, timeout)
        except AssertionError:
            self.fail(f"{name} reads {text_of(node)!r}, expected {expected!r}")

    def wait_focus(self, *names, timeout=10.0):
        """Waits for the focus on the object with one of these names."""
        try:
            wait_for(f"the focus in {' or '.join(names)}",
                     lambda: self.app.focused_name() in names, timeout)
        except AssertionError:
            self.fail(f"the focus is on {describe(self.app.focused())}, expected it in "
                      f"{' or '.join(names)}")

    def click_control(self, node):
        x, y, w, h = extents(node)
        self.desktop.click(x + w // 2, y + h // 2)

    def replace_memo_text(self, lines):
        """Types lines into the input memo in place of its text, as a user
        does: select all, then type, Return between the lines."""
        self.wait_focus("Eingabetext")
        self.desktop.key("ctrl+a", "BackSpace")
        for i, line in enumerate(lines):
            if i:
                self.desktop.key("Return")
            self.desktop.type(line)
        self.wait_text("Eingabetext", "\n".join(lines))

    def open_achtung_box(self):
        """Converts the empty memo; the "Achtung" box, once it is the active window."""
        self.desktop.key("alt+u")
        box = self.program.window_titled("Achtung")
        self.wait_active(box)
        return box

    def close_box_with_enter(self, box):
        self.desktop.key("Return")
        wait_for("the box to close", lambda: box not in self.desktop.windows_of(self.program.pid))
        self.wait_active(self.window)

    def open_overview(self):
        """Opens the F1 overview and reads the window's keys from it as the running program
        lists them: the overview's window and its rows, (keys, description) each."""
        self.desktop.key("F1")
        overview = self.program.window_titled("Tasten von Bitlupe")
        self.wait_active(overview)
        return overview, self.overview_rows()

    def overview_rows(self):
        """The rows of the open F1 overview, (keys, description) each."""
        dialog = self.app.find("Tasten von Bitlupe")
        labels = [n.name for n in self.app.walk(dialog) if n.getRoleName() == "label"]
        *cells, hint = labels or [""]
        self.assertEqual(hint, "Esc, F1 oder ein Klick schließt diese Übersicht.",
                         f"the overview lists {labels}")
        self.assertTrue(cells and len(cells) % 2 == 0, f"the overview lists {labels}")
        return list(zip(cells[0::2], cells[1::2]))

    def close_overview(self, overview):
        self.desktop.key("Escape")
        wait_for("the overview to close",
                 lambda: overview not in self.desktop.windows_of(self.program.pid))
        self.wait_active(self.window)

    def expect_exit_zero(self, how):
        code = self.program.wait_exit()
        self.assertEqual(code, 0, f"{how} ended the program with exit code {code}: "
                                  f"{self.program.output()}")


class Lesson(DesktopTest):
    """On a screen where the designed window fits."""

    def test_title_bar_reads_bitlupe(self):
        title = self.desktop.title(self.window)
        self.assertEqual(title, "Bitlupe", f"the window's title bar reads {title!r}")

    def test_outer_frame_stands_where_designed(self):
        self.wait_active(self.window)
        # The frame comes from the window manager after the first show: give
        # the window the time to answer it.
        try:
            wait_for("the outer frame at 189,157 with 1343 x 868",
                     lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
        except AssertionError:
            self.fail(f"outer frame {self.desktop.outer_geometry(self.window)} (left, top, "
                      f"width, height), client {self.desktop.client_geometry(self.window)}, "
                      f"frame extents {self.desktop.frame_extents(self.window)}; expected "
                      f"{DESIGNED_OUTER}")
        scroll_bars = [describe(n) for n in self.app.walk(depth=4)
                       if n.getRoleName() == "scroll bar" and showing(n)]
        self.assertEqual(scroll_bars, [], "scroll bars show although the window fits")

    def test_resized_window_keeps_its_size_and_scrolls(self):
        self.wait_active(self.window)
        wait_for("the outer frame where designed",
                 lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
        typed = text_of(self.control("Eingabetext")) + "!"
        self.desktop.run(["xdotool", "windowsize", str(self.window), "900", "600"])
        wait_for("the client at 900 x 600",
                 lambda: self.desktop.client_geometry(self.window)[2:] == (900, 600))
        # Events are handled in order: once a key typed afterwards shows,
        # the window has seen its new size and its frame again.
        self.desktop.key("ctrl+End", "exclam")
        self.wait_text("Eingabetext", typed)
        size = self.desktop.client_geometry(self.window)[2:]
        self.assertEqual(size, (900, 600), "the window undid the size it was given")
        bars = [n for n in self.app.walk(depth=4)
                if n.getRoleName() == "scroll bar" and showing(n)]
        self.assertEqual(len(bars), 2, "a window smaller than its content shows "
                                       f"{len(bars)} scroll bars")

    def test_focus_is_in_input_memo_after_start(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")

    def test_german_text_typed_and_converted_with_alt_u(self):
        self.wait_active(self.window)
        self.replace_memo_text(GERMAN_LINES)
        self.desktop.key("alt+u")

        typed = memo_text(GERMAN_LINES)
        count = len(typed.encode("cp1252"))
        padded = (count + 7) // 8 * 8
        self.wait_text("Anzahl der Eingabezeichen", str(padded))
        for name, value in (("Anzahl der Eingabebits", padded * 8),
                            ("Anzahl der ASCII-Code-Stellen", padded * 3),
                            ("Anzahl der 8-Zeichen-Blöcke", padded // 8)):
            self.wait_text(name, str(value))
        memo = text_of(self.control("Eingabetext"))
        self.assertTrue(memo.startswith("\n".join(GERMAN_LINES)),
                        f"the memo reads {memo!r} after the conversion")
        added = text_of(self.control("Angefügte Füllzeichen"))
        self.assertEqual(len(added), padded - count, f"added characters {added!r}")

        codes = text_of(self.control("Codes der Eingabezeichen"))
        expected_codes = "".join(f"{b:03d}" for b in typed.encode("cp1252"))
        self.assertTrue(codes.replace(" ", "").replace("\n", "").startswith(expected_codes),
                        f"the codes read {codes[:120]!r}, expected to start with "
                        f"{expected_codes[:120]!r}")

        # Block 1 is the first eight characters, "Grüße au", one per row.
        bits = windows1252_bits(typed[:8])
        grid = self.control("Bits des gewählten Blocks")
        cells = {n.name.split(",")[0]: n.name for n in self.app.walk(grid)
                 if n.name.startswith("Block-Zelle")}
        wrong = [cells.get(f"Block-Zelle {i}") for i in range(1, 65)
                 if cells.get(f"Block-Zelle {i}") !=
                 f"Block-Zelle {i}, Position {i}, Bit {bits[i - 1]}"]
        self.assertEqual(wrong, [], "block cells that do not show the typed text's bits")

    def block_cells(self):
        grid = self.control("Bits des gewählten Blocks")
        return {n.name.split(",")[0]: n.name for n in self.app.walk(grid)
                if n.name.startswith("Block-Zelle")}

    def test_block_three_chosen_by_keys_alone(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        memo = text_of(self.control("Eingabetext"))
        self.desktop.key("ctrl+Next", "ctrl+Next")
        self.wait_text("Nummer des aktuellen Blocks", "3")

        # Block 3 is characters 17 to 24 of the starting text, "ls auf m".
        characters = self.block_characters(3)
        bits = windows1252_bits(STARTING_TEXT[characters.start:characters.stop])
        cells = self.block_cells()
        wrong = [cells.get(f"Block-Zelle {i}") for i in range(1, 65)
                 if cells.get(f"Block-Zelle {i}") !=
                 f"Block-Zelle {i}, Position {i}, Bit {bits[i - 1]}"]
        self.assertEqual(wrong, [], "block cells that do not show block 3's bits")
        self.assertEqual(self.control("Blockwahl").queryValue().currentValue, 3)
        # The keys went to the block choice only: the focus and the memo's text stay.
        self.wait_focus("Eingabetext")
        self.assertEqual(text_of(self.control("Eingabetext")), memo)

        self.desktop.key("ctrl+Prior")
        self.wait_text("Nummer des aktuellen Blocks", "2")

    def block_characters(self, block):
        """The characters of the converted text, counted from 0, that make the block, as the
        running program counts them: its characters over its blocks."""
        per_block = (int(text_of(self.control("Anzahl der Eingabezeichen"))) //
                     int(text_of(self.control("Anzahl der 8-Zeichen-Blöcke"))))
        return range(per_block * (block - 1), per_block * block)

    def block_backgrounds(self, block):
        """Per memo, the colours behind the first character of each of the block's
        characters, at the places that the accessibility bus gives for them."""
        screen = Screen(self.desktop)
        found = {}
        for name, width in MEMO_WIDTHS:
            memo = self.control(name)
            found[name] = {screen.background(character_box(memo, width * i))
                           for i in self.block_characters(block)}
        return found

    def test_the_chosen_block_is_marked_in_the_three_memos(self):
        self.wait_active(self.window)
        self.replace_memo_text(["ABCDEFGHIJKLMNOPQRSTUVWX"])
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "24")
        # Block 3, characters 17 to 24, is never chosen: its background is the memo's own.
        def marked(block):
            """The backgrounds behind blocks 1 to 3 once the block, and only it, is marked in
            every memo, each block on one colour."""
            behind = {b: self.block_backgrounds(b) for b in (1, 2, 3)}
            other = 3 - block
            for name, _ in MEMO_WIDTHS:
                if any(len(behind[b][name]) != 1 for b in behind) or \
                        behind[block][name] == behind[3][name] or \
                        behind[other][name] != behind[3][name]:
                    return None
            return behind

        def wait_marked(block, key):
            try:
                return wait_for(f"block {block} marked in the three memos",
                                lambda: marked(block))
            except AssertionError:
                found = {b: self.block_backgrounds(b) for b in (1, 2, 3)}
                self.fail(f"after {key} the memos' backgrounds behind blocks 1, 2 and 3 are "
                          f"{found}")

        self.desktop.key("ctrl+Next")
        self.wait_text("Nummer des aktuellen Blocks", "2")
        forward = wait_marked(2, "Ctrl+Page Down")
        self.desktop.key("ctrl+Prior")
        self.wait_text("Nummer des aktuellen Blocks", "1")
        back = wait_marked(1, "Ctrl+Page Up")
        self.assertEqual(back[1], forward[2], "the mark's colour changed with the block")
        plain = forward[3]

        # After the reset a new text is not marked.
        self.desktop.key("alt+w")
        self.wait_text("Eingabetext", "")
        self.wait_focus("Eingabetext")
        self.desktop.type("NEUERTEXTZUMTEST")
        self.wait_text("Eingabetext", "NEUERTEXTZUMTEST")
        screen = Screen(self.desktop)
        memo = self.control("Eingabetext")
        now = {screen.background(character_box(memo, i)) for i in range(16)}
        self.assertEqual(now, plain["Eingabetext"], "a new text after the reset is marked")

    def test_the_status_bar_panels_read_over_the_accessibility_bus(self):
        self.wait_active(self.window)
        bar = self.control("Statusleiste")
        self.assertEqual(bar.getRoleName(), "status bar")

        def panels():
            return [child.name for child in bar]

        def wait_panel(index, expected):
            try:
                wait_for(f"panel {index} to read {expected!r}",
                         lambda: panels()[index] == expected)
            except AssertionError:
                self.fail(f"the status bar's panels read {panels()}")
            self.assertEqual(text_of(bar[index]), expected)

        self.assertEqual(panels(), ["Arbeitsrichtung", "Encryption", "Anzahl Eingabezeichen:",
                                    "", "Aktuelle 8-Zeichen-Matrix:", "1",
                                    "56 Bit Key gewählt:", "NEIN", ""])
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        wait_panel(3, "96")
        self.desktop.key("alt+w")
        self.wait_text("Eingabetext", "")
        self.click_control(self.control("Decrypt"))
        wait_panel(1, "Decryption")

    def test_f11_centres_the_lesson_on_the_screen(self):
        self.wait_active(self.window)
        wait_for("the outer frame where designed",
                 lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
        width, height = self.screen
        self.desktop.key("F11")
        wait_for("the window's frame to be the screen",
                 lambda: self.desktop.outer_geometry(self.window) == (0, 0, width, height))

        def margins():
            left = extents(self.control("Eingabeseite"))
            right = extents(self.control("Ausgabeseite"))
            return left[0], width - (right[0] + right[2])

        try:
            wait_for("the lesson zoomed and centred",
                     lambda: margins()[0] > 100 and abs(margins()[0] - margins()[1]) <= 3)
        except AssertionError:
            self.fail(f"after F11 the margins left and right of the lesson are {margins()}")

    def test_empty_input_is_refused_with_achtung_box_closed_by_enter(self):
        self.wait_active(self.window)
        self.replace_memo_text([])
        self.desktop.key("alt+u")
        box = self.program.window_titled("Achtung")
        self.wait_active(box)
        self.desktop.key("Return")
        wait_for("the box to close", lambda: box not in self.program.desktop.windows_of(
            self.program.pid))
        self.wait_active(self.window)
        self.assertEqual(self.desktop.title(self.window), "Bitlupe")
        self.assertEqual(text_of(self.control("Eingabetext")), "",
                         "the refused input changed the memo")

    def test_shift_letter_on_a_button_closes(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("Tab")
        self.wait_focus("Umwandeln in Binärmuster")
        self.desktop.key("shift+c")
        self.expect_exit_zero("Shift+C on a button")

    def test_caps_lock_letter_on_a_button_closes(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("Tab")
        self.wait_focus("Umwandeln in Binärmuster")
        self.desktop.key("Caps_Lock", "c")
        try:
            self.expect_exit_zero("C with Caps Lock on a button")
        finally:
            self.desktop.key("Caps_Lock")

    def test_keys_work_after_a_conversion_started_from_the_direction_group(self):
        self.wait_active(self.window)
        self.click_control(self.app.find("Encrypt", accessible.pyatspi.ROLE_RADIO_BUTTON))
        # Qt names the group for the chosen item that holds the focus.
        self.wait_focus("Encrypt", "Arbeitsrichtung")
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        focused = wait_for("a control with the focus", self.app.focused, 5)
        self.assertIsNotNone(focused, "no control has the focus after the conversion")
        # The conversion disabled the cancel button, so Esc must do nothing
        # here, and the keys after it must still work.
        self.desktop.key("Escape")
        self.desktop.key("alt+w")
        self.wait_text("Anzahl der Eingabezeichen", "")
        self.wait_text("Eingabetext", "")
        self.desktop.key("alt+c")
        self.expect_exit_zero("Alt+C after the conversion")

    def test_undo_after_a_conversion_keeps_the_padding(self):
        self.wait_active(self.window)
        self.replace_memo_text(["abc"])
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "8")
        padded = text_of(self.control("Eingabetext"))
        self.wait_focus("Eingabetext")
        self.desktop.key("ctrl+z")
        # Keys are handled in order: once the "!" typed after Ctrl+Z shows,
        # Ctrl+Z has been handled.
        self.desktop.key("ctrl+End", "exclam")
        try:
            self.wait_text("Eingabetext", padded + "!", timeout=5)
        except AssertionError:
            self.fail(f"after Ctrl+Z and '!' the memo reads "
                      f"{text_of(self.control('Eingabetext'))!r}; converted it read {padded!r}")

    def test_context_menu_of_the_memo_is_german(self):
        self.wait_active(self.window)
        x, y, w, h = extents(self.control("Eingabetext"))
        self.desktop.click(x + w // 2, y + h // 2, button=3)
        # Qt keeps pop-up menus out of the tree; a screen reader meets the
        # menu through its focused item.
        def focused_menu_item():
            node = self.app.focused()
            if node is not None and node.getRoleName() == "menu item":
                return node
            self.desktop.key("Down")
            return None

        item = wait_for("an item of the context menu to take the focus", focused_menu_item,
                        timeout=5, interval=0.3)
        menu = item.parent
        items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
        self.desktop.key("Escape")
        for german in ("Rückgängig", "Einfügen", "Alles auswählen"):
            self.assertTrue(any(german in item.replace("&", "") for item in items),
                            f"the memo's context menu reads {items}, no {german!r}")

    def test_ctrl_plus_zooms_the_lesson_and_ctrl_zero_restores_it(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        watched = ("Eingabetext", "Umwandeln in Binärmuster", "Bits des gewählten Blocks")
        texts = ("Eingabetext", "Angefügte Füllzeichen", "Codes der Eingabezeichen",
                 "Anzahl der Eingabezeichen", "Anzahl der Eingabebits")

        def cell_names():
            grid = self.control("Bits des gewählten Blocks")
            return sorted(n.name for n in self.app.walk(grid) if n.name.startswith("Block-Zelle"))

        before = {name: extents(self.control(name))[2:] for name in watched}
        before_texts = {name: text_of(self.control(name)) for name in texts}
        before_cells = cell_names()
        outer = self.desktop.outer_geometry(self.window)

        def sizes_at(percent):
            now = {name: extents(self.control(name))[2:] for name in watched}
            return all(abs(now[n][i] - before[n][i] * percent / 100) <= 2
                       for n in watched for i in (0, 1)) and now

        for key, percent in (("ctrl+plus", 125), ("ctrl+KP_Add", 150), ("ctrl+0", 100)):
            self.desktop.key(key)
            try:
                wait_for(f"the controls at {percent} % after {key}", lambda: sizes_at(percent))
            except AssertionError:
                now = {name: extents(self.control(name))[2:] for name in watched}
                self.fail(f"after {key} the sizes are {now}, at 100 % they were {before}; "
                          f"expected {percent} %")
            now_texts = {name: text_of(self.control(name)) for name in texts}
            self.assertEqual(now_texts, before_texts, f"the lesson's texts changed at {percent} %")
            self.assertEqual(cell_names(), before_cells, f"the block cells changed at {percent} %")
            self.assertEqual(self.desktop.title(self.window), "Bitlupe")
            self.assertEqual(self.desktop.outer_geometry(self.window), outer,
                             f"the window's frame changed at {percent} %")

    def test_f11_fills_the_screen_with_the_lesson_and_f11_again_gives_back_the_frame(self):
        self.wait_active(self.window)
        wait_for("the outer frame where designed",
                 lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        watched = ("Eingabetext", "Umwandeln in Binärmuster", "Bits des gewählten Blocks",
                   "Statusleiste")
        texts = ("Eingabetext", "Angefügte Füllzeichen", "Anzahl der Eingabezeichen")
        before = {name: extents(self.control(name)) for name in watched}
        before_texts = {name: text_of(self.control(name)) for name in texts}
        width, height = self.screen
        # The largest whole percent at which the 1321 x 825 panel, rounded half up, fits.
        percent = max(p for p in range(1, 1000)
                      if (1321 * p + 50) // 100 <= width and (825 * p + 50) // 100 <= height)

        self.desktop.key("F11")
        try:
            wait_for("the window's frame to be the screen",
                     lambda: self.desktop.outer_geometry(self.window) == (0, 0, width, height))
        except AssertionError:
            self.fail(f"after F11 the outer frame is {self.desktop.outer_geometry(self.window)}"
                      f", the screen {width} x {height}")

        def at_fitted_zoom():
            now = {name: extents(self.control(name)) for name in watched}
            return all(abs(now[n][i] - before[n][i] * percent / 100) <= 3
                       for n in watched for i in (2, 3)) and now

        try:
            now = wait_for(f"the controls at {percent} %", at_fitted_zoom)
        except AssertionError:
            now = {name: extents(self.control(name)) for name in watched}
            self.fail(f"after F11 the controls' extents are {now}; at 100 % {before}, "
                      f"expected {percent} %")
        # The status bar lies along the panel's foot: the lesson reaches the screen's bottom.
        x, y, w, h = now["Statusleiste"]
        self.assertGreaterEqual(y + h, height - 12, f"status bar at {now['Statusleiste']}")
        self.assertLessEqual(y + h, height)
        self.assertEqual({name: text_of(self.control(name)) for name in texts}, before_texts)

        self.desktop.key("F11")
        try:
            wait_for("the outer frame back at 189,157 with 1343 x 868",
                     lambda: self.desktop.outer_geometry(self.window) == DESIGNED_OUTER)
        except AssertionError:
            self.fail(f"after F11 again the outer frame is "
                      f"{self.desktop.outer_geometry(self.window)}, expected {DESIGNED_OUTER}")
        try:
            wait_for("the controls back at 100 %",
                     lambda: {name: extents(self.control(name)) for name in watched} == before)
        except AssertionError:
            self.fail(f"after F11 again the controls' extents are "
                      f"{ {name: extents(self.control(name)) for name in watched} }, before F11 "
                      f"{before}")
        self.assertEqual({name: text_of(self.control(name)) for name in texts}, before_texts)

    def achtung_box(self):
        """Converts the empty memo; the "Achtung" box's client size and its Motif hints, once it
        is closed again with Enter."""
        box = self.open_achtung_box()
        size = self.desktop.client_geometry(box)[2:]
        hints = self.desktop.property(box, "_MOTIF_WM_HINTS") or ""
        self.close_box_with_enter(box)
        return size, hints

    def test_achtung_box_grows_with_the_zoom_and_offers_close_only(self):
        self.wait_active(self.window)
        self.replace_memo_text([])
        plain, hints = self.achtung_box()
        # The box asks the window manager for a title bar with close only: of the Motif
        # functions (minimise 8, maximise 16, close 32) only close.
        flags, functions = (int(v, 16) for v in hints.split(",")[:2])
        self.assertTrue(flags & 1, f"the box's Motif hints {hints} name no functions")
        self.assertEqual(functions & (8 | 16 | 32), 32, f"the box's Motif hints are {hints}")
        # The reset empties the memo and brings the conversion back.
        self.desktop.key("alt+w")
        self.wait_text("Anzahl der Eingabezeichen", "")
        button = extents(self.control("Umwandeln in Binärmuster"))[2:]
        self.desktop.key(*["ctrl+plus"] * 4)
        wait_for("the window at 200 %", lambda: all(
            abs(a - 2 * b) <= 2
            for a, b in zip(extents(self.control("Umwandeln in Binärmuster"))[2:], button)))
        zoomed, _ = self.achtung_box()
        for i, side in enumerate(("width", "height")):
            ratio = zoomed[i] / plain[i]
            self.assertTrue(1.7 <= ratio <= 2.3, f"the box's {side} at 200 % is {zoomed[i]}, "
                                                 f"at 100 % {plain[i]}: {ratio:.2f} times")

    def test_achtung_box_is_never_maximised_and_minimises_with_the_lesson(self):
        # Openbox puts a minimise button on every dialog whatever the window asks, and shows the
        # maximise button of a window of fixed size as an inert one. Neither may change the box,
        # nor hide the lesson while its box stays out of reach.
        self.wait_active(self.window)
        self.replace_memo_text([])
        box = self.open_achtung_box()
        refused = {"MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"}
        actions = self.desktop.allowed_actions(box)
        self.assertFalse(refused & actions, f"openbox offers {sorted(actions)} for the box")
        before = self.desktop.outer_geometry(box)
        left, top, width, _ = before
        title = top + (self.desktop.client_geometry(box)[1] - top) // 2
        # Openbox's title bar ends in minimise, maximise and close, 16 pixels apart.
        self.desktop.click(left + width - 27, title)
        self.desktop.click(left + width - 43, title)
        try:
            wait_for("the lesson minimised with its box",
                     lambda: {"HIDDEN"} <= self.desktop.states(self.window)
                     and {"HIDDEN"} <= self.desktop.states(box))
        except AssertionError:
            self.fail(f"after a click on minimise the lesson is {self.desktop.states(self.window)}"
                      f", its box {self.desktop.states(box)}")
        self.assertFalse({"MAXIMIZED_HORZ", "MAXIMIZED_VERT"} & self.desktop.states(box))
        # Brought back as a task bar does, the lesson shows its box in front again.
        self.desktop.activate(self.window)
        self.wait_active(box)
        try:
            wait_for("the box back in its place",
                     lambda: self.desktop.outer_geometry(box) == before)
        except AssertionError:
            pass
        self.assertEqual(self.desktop.outer_geometry(box), before)
        self.close_box_with_enter(box)
        self.wait_text("Eingabetext", "")

    def test_close_button_ends_with_zero(self):
        self.click_control(self.control("Schließen"))
        self.expect_exit_zero("a click on Schließen")

    def test_alt_f4_ends_with_zero(self):
        self.wait_active(self.window)
        self.desktop.key("alt+F4")
        self.expect_exit_zero("Alt+F4")

    def test_close_box_ends_with_zero(self):
        self.wait_active(self.window)
        # The close box stands at the right end of openbox's title bar.
        left, top, width, _ = self.desktop.outer_geometry(self.window)
        cl, ct, _, _ = self.desktop.client_geometry(self.window)
        self.desktop.click(left + width - 10, top + (ct - top) // 2)
        self.expect_exit_zero("a click on the close box")


class Keys(DesktopTest):
    """The window's keys on a keyboard layout (layout): the zoom keys, the lesson by keys alone
    and the key overview."""

    layout = "de"

    @classmethod
    def make_desktop(cls):
        return Desktop(*cls.screen, layout=cls.layout)

    def zoom_steps(self, steps):
        """Presses each (keys, percent) in turn and waits for the lesson at that percent."""
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        name = "Umwandeln in Binärmuster"
        plain = extents(self.control(name))[2:]

        def at(percent):
            now = extents(self.control(name))[2:]
            return all(abs(now[i] - plain[i] * percent / 100) <= 2 for i in (0, 1))

        for keys, percent in steps:
            self.desktop.key(*keys)
            try:
                wait_for(f"the lesson at {percent} % after {' '.join(keys)}", lambda: at(percent))
            except AssertionError:
                self.fail(f"on the {self.layout} keyboard, after {' '.join(keys)} the button is "
                          f"{extents(self.control(name))[2:]}, at 100 % {plain}; expected "
                          f"{percent} %")

    def test_zoom_keys(self):
        self.zoom_steps([(["ctrl+plus"], 125), (["ctrl+0"], 100), (["ctrl+minus"], 75),
                         (["ctrl+0"], 100), (["ctrl+KP_Add", "ctrl+KP_Add"], 150),
                         (["ctrl+0"], 100), (["ctrl+equal"], 125), (["ctrl+0"], 100)])
        self.assertEqual(text_of(self.control("Eingabetext")), STARTING_TEXT.replace("\r\n", "\n"))

    def test_lesson_from_the_input_memo_by_keys_alone(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        self.desktop.key("ctrl+Next")
        self.wait_text("Nummer des aktuellen Blocks", "2")
        self.desktop.key("alt+k", "alt+g", "alt+p")
        key = wait_for("the key in 7-bit groups",
                       lambda: re.fullmatch(r"([01]{7} ){7}[01]{7}",
                                            text_of(self.control("56-Bit-Schlüssel")))
                       and text_of(self.control("56-Bit-Schlüssel")))
        parity = wait_for("the key with parity bits",
                          lambda: text_of(self.control("64-Bit-Schlüssel mit Paritätsbits")))
        groups = parity.split()
        self.assertEqual(len(groups), 8, f"the parity line reads {parity!r}")
        for group, plain in zip(groups, key.split()):
            self.assertEqual(group[:7], plain, f"the parity line {parity!r} for the key {key!r}")
            self.assertEqual(group.count("1") % 2, 1, f"no odd parity in {group!r}")
        grid = self.control("Schlüsselpermutation PC-1")
        cells = [n.name for n in self.app.walk(grid) if n.name.startswith("PC-1-Zelle")]
        self.assertEqual(len(cells), 56)
        empty = [name for name in cells if not re.search(r", Bit [01]$", name)]
        self.assertEqual(empty, [], "PC-1 cells that the keys left empty")
        self.wait_focus("Eingabetext")

    def test_f1_shows_the_table_and_esc_closes_it_without_clearing(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        # On a button, where Esc in the lesson runs the clearing command.
        self.desktop.key("Tab")
        self.wait_focus("Umwandeln in Binärmuster")
        memo = text_of(self.control("Eingabetext"))
        overview, rows = self.open_overview()
        # The overview and the window's description for screen readers name the same keys,
        # in the same order, and among them every key that these tests press.
        described = next((node.description for node in self.app.walk(depth=2)
                          if node.description.startswith("Tasten: ")), "")
        self.assertEqual(described, "Tasten: " + "; ".join(f"{keys}: {text}"
                                                            for keys, text in rows))
        named = {name for keys, _ in rows for name in keys.split(", ")}
        for key in ("Alt+U", "Alt+K", "Alt+G", "Alt+P", "Alt+W", "Alt+C", "Alt+F4", "Esc",
                    "Strg+Bild ab", "Strg+Bild auf", "Strg+Plus", "Strg+Minus", "Strg+0", "F11",
                    "F1", "Tab"):
            self.assertIn(key, named, f"the overview lists {rows}")
        self.close_overview(overview)
        self.wait_focus("Umwandeln in Binärmuster")
        self.assertEqual(text_of(self.control("Eingabetext")), memo,
                         "Esc in the overview cleared the input")
        self.assertEqual(self.desktop.title(self.window), "Bitlupe")

    def test_key_side_letters_alone_on_a_button_act_as_their_alt_keys(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        overview, rows = self.open_overview()
        self.close_overview(overview)
        letters = [keys[-1].lower() for keys, _ in rows if re.fullmatch(r"Alt\+[A-Z]", keys)]
        for letter in "kgp":
            self.assertIn(letter, letters, f"the overview lists {rows}")
        # On a button the letters alone: the key, its 7-bit groups and the parity bits.
        self.desktop.key("Tab")
        self.wait_focus("Umwandeln in Binärmuster")
        self.desktop.key("k")
        wait_for("a key made by k", lambda: re.fullmatch(
            r"[01]{56}", text_of(self.control("56-Bit-Schlüssel"))))
        self.desktop.key("g")
        wait_for("the key in 7-bit groups after g", lambda: re.fullmatch(
            r"([01]{7} ){7}[01]{7}", text_of(self.control("56-Bit-Schlüssel"))))
        self.desktop.key("p")
        parity = wait_for("the key with parity bits after p",
                          lambda: text_of(self.control("64-Bit-Schlüssel mit Paritätsbits")))
        self.assertEqual(len(parity.split()), 8, f"the parity line reads {parity!r}")
        # They clicked the key side's buttons from the button with the focus, and typed nothing.
        self.wait_focus("Umwandeln in Binärmuster")
        self.assertEqual(text_of(self.control("Eingabetext")), STARTING_TEXT.replace("\r\n", "\n"))


# Typed for practice mode: digits and blanks between letters, so that the first row of IP, which
# takes the second bit of each character, holds zeros and ones.
PRACTICE_TEXT = "a1 b2 c3 DES"


class Practice(DesktopTest):
    """Practice mode by keys alone on a keyboard layout (layout), with the keys that the F1
    overview lists: the derived cells hidden, predicted, revealed one by one and all at once,
    counted, and shown plainly again when practice mode ends. The cells expose no text of their
    own: a hidden cell's "?" reaches the accessibility bus as "verdeckt" in its name."""

    layout = "de"

    @classmethod
    def make_desktop(cls):
        return Desktop(*cls.screen, layout=cls.layout)

    # ---- helpers ---------------------------------------------------------------

    def practice_on(self):
        """Reads the keys from the overview and turns practice mode on by its key, with the
        focus in the input memo as at start; the practice keys and the overview's rows."""
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        overview, rows = self.open_overview()
        self.close_overview(overview)
        keys = practice.practice_keys(rows)
        self.wait_focus("Eingabetext")
        self.desktop.key(keys["toggle"])
        self.wait_panel("Übungsmodus")
        return keys, rows

    def cell_nodes(self):
        """The accessible object of every cell of the five grids, by (word, number), found
        once: the cells stay, their names change."""
        if not hasattr(self, "found_cells"):
            self.found_cells = {}
            for box in practice.GRID_BOXES:
                for node in self.app.walk(self.control(box)):
                    if practice.CELL_NAME.match(node.name or ""):
                        cell = practice.Cell(node.name)
                        self.found_cells[(cell.word, cell.number)] = node
        return self.found_cells

    def cells(self, places=None):
        """The cells at these places (by default all) as their names tell it now."""
        nodes = self.cell_nodes()
        return {place: practice.Cell(nodes[place].name) for place in (places or nodes)}

    def wait_cells(self, what, probe, places=None, timeout=10.0):
        """The cells, once probe(cells) holds for them within the bound."""
        try:
            return wait_for(what, lambda: (lambda cells: probe(cells) and cells)(
                self.cells(places)), timeout)
        except AssertionError:
            cells = self.cells()
            self.fail(f"waited for {what}; the derived cells read "
                      f"{[cells.get(place) for place in self.derived_places()]}")

    def wait_named(self, word, number, expected):
        self.wait_cells(f"{word} {number} named {expected!r}",
                        lambda cells: cells[(word, number)].name == expected, [(word, number)])

    @staticmethod
    def derived_places():
        """The cells that practice mode hides, by (word, number)."""
        return ([(practice.KEY, n) for n in range(8, 65, 8)] +
                [(word, n) for word in (practice.IP, practice.HALVES) for n in range(1, 9)] +
                [(practice.PC_1, n) for n in range(1, 57)])

    def practice_panel(self):
        if not hasattr(self, "status_bar"):
            self.status_bar = self.control("Statusleiste")
        return self.status_bar.getChildAtIndex(self.status_bar.childCount - 1).name

    def wait_panel(self, expected, timeout=10.0):
        try:
            wait_for(f"the status bar's last panel to read {expected!r}",
                     lambda: self.practice_panel() == expected, timeout)
        except AssertionError:
            self.fail(f"the status bar's last panel reads {self.practice_panel()!r}, expected "
                      f"{expected!r}")

    def tab_to(self, name):
        """Moves the focus with Tab, as a keyboard user does, to the control of that name."""
        for _ in range(60):
            if self.app.focused_name() == name:
                return
            before = self.app.focused()
            self.desktop.key("Tab")
            wait_for("the focus to move on Tab", lambda: (lambda now: now is not None and
                                                          now != before)(self.app.focused()))
        self.fail(f"Tab never reached {name!r}")

    def tab_to_role(self, role):
        """Moves the focus with Tab to the next control of that role."""
        for _ in range(20):
            focused = self.app.focused()
            if focused is not None and focused.getRoleName() == role:
                return
            self.desktop.key("Tab")
            wait_for("the focus to move on Tab", lambda: (lambda now: now is not None and
                                                          now != focused)(self.app.focused()))
        self.fail(f"Tab never reached a {role}")

    def expect_revealed(self, cells, odd_parity=True):
        """Every derived cell shows the bit and the position that the rule gives, and says
        where the bit comes from; none is hidden."""
        wrong = []
        for place in self.derived_places():
            cell = cells[place]
            if (cell.bit != practice.rule_bit(cells, cell, odd_parity) or
                    cell.position != practice.rule_position(cell) or
                    (practice.source_title(cell) is not None and
                     not cell.name.endswith(f", aus {practice.source_title(cell)}"))):
                wrong.append(cell)
        self.assertEqual(wrong, [], "revealed cells that differ from the rule")

    # ---- tests -------------------------------------------------------------------

    def test_predict_reveal_and_count_by_keys_alone(self):
        keys, _ = self.practice_on()
        # Digits typed into the memo are text, practice mode or not.
        self.replace_memo_text([PRACTICE_TEXT])
        self.desktop.key("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "16")

        # The first rows of IP and of the left half are hidden; the block, the codes and the
        # position numbers, which the class works from, show.
        first_rows = [(word, n) for word in (practice.IP, practice.HALVES) for n in range(1, 9)]
        cells = self.wait_cells("the first rows of IP and of the left half hidden",
                                lambda cells: all(cells[place].hidden for place in first_rows))
        hidden = [place for place, cell in cells.items() if cell.hidden]
        self.assertEqual(sorted(hidden), sorted(first_rows))
        for place in first_rows:
            self.assertEqual(cells[place].shown, practice.HIDDEN, cells[place])
            self.assertEqual(cells[place].position, practice.rule_position(cells[place]))
        bits = windows1252_bits(PRACTICE_TEXT[:8])
        shown = [cells[(practice.BLOCK, n)].name for n in range(1, 65)]
        self.assertEqual(shown, [f"Block-Zelle {n}, Position {n}, Bit {bits[n - 1]}"
                                 for n in range(1, 65)])
        codes = text_of(self.control("Codes der Eingabezeichen")).replace(" ", "")
        self.assertTrue(codes.startswith("".join(f"{b:03d}" for b in PRACTICE_TEXT.encode())),
                        f"the codes read {codes!r}")
        self.wait_panel("Übungsmodus: 16 Bits verdeckt")

        # F8 makes the next cell current and gives it the focus, so 0 and 1 predict its bit;
        # F8 again reveals it with the prediction's sign, and the panel counts.
        right = 0
        count = ""
        for n, guess in zip(range(1, 5), "0101"):
            position = practice.IP_FIRST_ROW[n - 1]
            bit = bits[position - 1]
            title = f"IP-Zelle {n}, Position {position}"
            self.desktop.key(keys["next"])
            self.wait_panel(f"Übungsmodus: {17 - n} Bits verdeckt, aktuell IP-Zelle {n}{count}")
            self.wait_focus(f"{title}, verdeckt")
            self.desktop.key(keys[guess])
            self.wait_named(practice.IP, n, f"{title}, verdeckt, vorhergesagt {guess}")
            self.desktop.key(keys["next"])
            right += guess == bit
            verdict = ", richtig vorhergesagt" if guess == bit else \
                f", falsch vorhergesagt: {guess}"
            self.wait_named(practice.IP, n, f"{title}, Bit {bit}{verdict}, aus Block-Zelle "
                                            f"{position}")
            count = f"; {right} von {n} richtig"
            self.wait_panel(f"Übungsmodus: {16 - n} Bits verdeckt{count}")
        self.assertEqual(right, 3, "the guesses were chosen for three right and one wrong")

        # With the focus in the memo, 0 and 1 are text and predict nothing.
        self.desktop.key(keys["next"])
        title = f"IP-Zelle 5, Position {practice.IP_FIRST_ROW[4]}"
        self.wait_focus(f"{title}, verdeckt")
        self.tab_to("Eingabetext")
        memo = text_of(self.control("Eingabetext"))
        self.desktop.key("ctrl+End")
        self.desktop.type("01")
        self.wait_text("Eingabetext", memo + "01")
        self.assertEqual(self.cells()[(practice.IP, 5)].name, f"{title}, verdeckt")
        self.assertEqual(self.practice_panel(),
                         f"Übungsmodus: 12 Bits verdeckt, aktuell IP-Zelle 5{count}")
        self.desktop.key(keys["next"])
        self.wait_named(practice.IP, 5, f"{title}, Bit {bits[practice.IP_FIRST_ROW[4] - 1]}, "
                                        f"aus Block-Zelle {practice.IP_FIRST_ROW[4]}")
        self.wait_panel(f"Übungsmodus: 11 Bits verdeckt{count}")

        # The key: its parity bits and PC-1 are hidden, its 56 bits show.
        self.desktop.key("alt+k", "alt+p")
        key_side = [(practice.KEY, n) for n in range(8, 65, 8)] + \
            [(practice.PC_1, n) for n in range(1, 57)]
        cells = self.wait_cells("the parity bits and PC-1 hidden",
                                lambda cells: all(cells[place].hidden for place in key_side))
        hidden = [place for place, cell in cells.items() if cell.hidden]
        self.assertEqual(sorted(hidden), sorted(key_side + first_rows[5:]))
        key = text_of(self.control("56-Bit-Schlüssel")).replace(" ", "")
        self.assertEqual([cells[(practice.KEY, n)].bit for n in range(1, 65) if n % 8],
                         list(key), "the key cells against the 56-bit key")
        self.wait_panel(f"Übungsmodus: 75 Bits verdeckt{count}")
        # The key with its parity bits gives none of them away: each is a "?" there.
        self.assertEqual(text_of(self.control("64-Bit-Schlüssel mit Paritätsbits")).rstrip(),
                         " ".join(key[i:i + 7] + "?" for i in range(0, 56, 7)))
        # In reading order the left column comes first: its first parity bit.
        self.desktop.key(keys["next"])
        self.wait_panel(f"Übungsmodus: 75 Bits verdeckt, aktuell Schlüsselbit-Zelle 8, "
                        f"Paritätsbit{count}")

        # Shift+F8 reveals the rest, each bit as the rule gives it from the cells shown.
        self.desktop.key(keys["all"])
        self.wait_panel(f"Übungsmodus{count}")
        cells = self.wait_cells("nothing hidden",
                                lambda cells: not any(cell.hidden for cell in cells.values()))
        self.expect_revealed(cells)
        revealed = {place: cells[place].bit for place in self.derived_places()}
        self.assertEqual(text_of(self.control("64-Bit-Schlüssel mit Paritätsbits")).rstrip(),
                         " ".join(key[i:i + 7] + revealed[(practice.KEY, i // 7 * 8 + 8)]
                                  for i in range(0, 56, 7)))

        # Off again: the panel has its design text, the cells their plain names and bits.
        self.desktop.key(keys["toggle"])
        self.wait_panel("")
        cells = self.wait_cells("the plain names", lambda cells: all(
            cells[place].name == f"{cells[place].title}, Position {cells[place].position}, "
                                 f"Bit {revealed[place]}" for place in self.derived_places()))
        self.assertEqual(text_of(self.control("Eingabetext")), memo + "01")

    def clipboard_picture(self, command, size):
        """The PNG on the clipboard, read with command once it is one of this size (width,
        height): the copy may still be under way when the key has been pressed."""
        seen = []

        def read():
            result = subprocess.run(command, env=self.desktop.env, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=10)
            seen[:] = [result.returncode, png.size(result.stdout), result.stderr[-200:]]
            return result.returncode == 0 and png.size(result.stdout) == size and result.stdout

        try:
            return wait_for(f"a PNG of {size[0]} x {size[1]} on the clipboard", read,
                            timeout=15.0, interval=0.2)
        except AssertionError:
            self.fail(f"{' '.join(command)} gave exit code, PNG size and error {seen}; "
                      f"expected a PNG of {size[0]} x {size[1]}")

    def differences(self, picture, box):
        """The rows and columns of the lesson's picture that differ from the screen at the
        lesson's place (box), as one bounding box; None if none."""
        screen = Screen(self.desktop)
        x0, y0, w, h = box
        found = None
        for y in range(h):
            row = 3 * ((y0 + y) * screen.width + x0)
            shown = screen.pixels[row:row + 3 * w]
            drawn = picture.rows[y]
            if shown == drawn:
                continue
            for x in range(w):
                if shown[3 * x:3 * x + 3] == drawn[3 * x:3 * x + 3]:
                    continue
                found = (min(found[0], x), min(found[1], y), max(found[2], x),
                         max(found[3], y)) if found else (x, y, x, y)
        return found

    def copy_picture(self, key):
        """Presses the picture key; the lesson's box on the screen and its picture, once the
        status bar has told that it was copied."""
        box = extents(self.control("Arbeitsfläche"))
        self.desktop.key(key)
        self.wait_panel(practice.PICTURE_COPIED)
        data = self.clipboard_picture(
            ["xclip", "-selection", "clipboard", "-t", "image/png", "-o"], box[2:])
        return box, png.decode(data)

    def cell_on(self, screen, cell):
        """The pixels of a cell on the screen."""
        x, y, w, h = extents(self.cell_nodes()[(cell.word, cell.number)])
        return [screen.pixels[3 * ((y + row) * screen.width + x):
                              3 * ((y + row) * screen.width + x + w)] for row in range(h)]

    def cell_in(self, picture, lesson, cell):
        """The pixels of a cell in the lesson's picture, at its place on the screen."""
        x, y, w, h = extents(self.cell_nodes()[(cell.word, cell.number)])
        return picture.region(x - lesson[0], y - lesson[1], w, h)

    def practice_on_the_practice_text(self):
        """Reads the practice keys and the picture key from the overview, turns practice mode
        on and converts the practice text; the keys and the picture key."""
        keys, rows = self.practice_on()
        copy = practice.picture_key(rows)
        self.replace_memo_text([PRACTICE_TEXT])
        self.desktop.key("alt+u")
        self.wait_panel("Übungsmodus: 16 Bits verdeckt")
        return keys, copy

    def test_the_lesson_picture_is_the_lesson_on_screen_with_its_hidden_cells(self):
        keys, copy = self.practice_on_the_practice_text()
        cells = self.wait_cells("the first row of IP hidden", lambda cells: all(
            cells[(practice.IP, n)].hidden for n in range(1, 9)))
        # The focus leaves the memo, whose cursor blinks, for a button: then nothing changes
        # on the screen between the picture and the grab.
        self.tab_to_role("push button")

        # At 100 % the picture has the designed size of the lesson.
        lesson, picture = self.copy_picture(copy)
        self.assertEqual(lesson[2:], (1321, 825), "the lesson's size at 100 %")
        # Once the status bar's notice has passed, the screen shows pixel for pixel what the
        # picture shows.
        self.wait_panel("Übungsmodus: 16 Bits verdeckt", timeout=15.0)
        # Where the memo's blinking cursor stood when the focus left it, the repaint of the
        # cursor's small rectangle may leave a trace on the screen (seen: one row of up to
        # four pixels); the picture, rendered whole, has none. Nothing else may differ.
        memo = extents(self.control("Eingabetext"))

        def same_but_a_cursor_trace():
            found = self.differences(picture, lesson)
            if found is None:
                return True
            x, y, last_x, last_y = (found[0] + lesson[0], found[1] + lesson[1],
                                    found[2] + lesson[0], found[3] + lesson[1])
            return (last_x - x < 8 and last_y - y < 24 and memo[0] <= x
                    and last_x < memo[0] + memo[2]
                    and memo[1] <= y and last_y < memo[1] + memo[3])

        try:
            wait_for("the screen to show the lesson's picture", same_but_a_cursor_trace,
                     timeout=10.0)
        except AssertionError:
            self.fail(f"the picture differs from the screen in the lesson's box (x, y, last x, "
                      f"last y) {self.differences(picture, lesson)}; the focus is on "
                      f"{describe(self.app.focused())}")
        # The hidden cells are "?" on the picture as on the screen: one look for all of them.
        hidden = {bytes().join(self.cell_in(picture, lesson, cells[(practice.IP, n)]))
                  for n in range(1, 9)}
        self.assertEqual(len(hidden), 1, "the hidden IP cells differ on the picture")

        # Revealed, the next picture shows their bits as the screen does: a look for 0 and
        # one for 1, neither the hidden one.
        self.desktop.key(keys["all"])
        cells = self.wait_cells("nothing hidden",
                                lambda cells: not any(cell.hidden for cell in cells.values()))
        _, revealed = self.copy_picture(copy)
        row = [cells[(practice.IP, n)] for n in range(1, 9)]

        def on_screen():
            screen = Screen(self.desktop)
            return [self.cell_in(revealed, lesson, cell) == self.cell_on(screen, cell)
                    for cell in row]

        try:
            wait_for("the revealed IP cells on the picture as on the screen",
                     lambda: all(on_screen()))
        except AssertionError:
            self.fail(f"IP cells equal on the picture and the screen: {on_screen()}")
        looks = {}
        for cell in row:
            looks.setdefault(cell.bit, set()).add(
                bytes().join(self.cell_in(revealed, lesson, cell)))
        self.assertEqual(sorted(looks), ["0", "1"], f"the first row of IP is {row}")
        self.assertEqual([len(found) for found in looks.values()], [1, 1],
                         "cells with the same bit look different on the picture")
        self.assertFalse(hidden & (looks["0"] | looks["1"]), "a revealed cell looks hidden")

        # At another zoom, the lesson's size at that zoom.
        self.desktop.key("ctrl+plus")
        wait_for("the lesson at 125 %", lambda: extents(self.control("Arbeitsfläche"))[2] > 1321)
        zoomed, picture = self.copy_picture(copy)
        self.assertEqual(zoomed[2:], ((1321 * 125 + 50) // 100, (825 * 125 + 50) // 100))


# High contrast white on black, as qt6ct writes a colour scheme: one colour per palette role in
# QPalette's order, for the active, disabled and inactive groups.
HIGH_CONTRAST_ROLES = ("#ffffffff #ff000000 #ffffffff #ffc0c0c0 #ff808080 #ffa0a0a0 #ffffffff "
                       "#ffffffff #ffffffff #ff000000 #ff000000 #ff000000 #ff00ffff #ff000000 "
                       "#ffffff00 #ffff80ff #ff202020 #ff000000 #ff000000 #ffffffff #ffc0c0c0")
HIGH_CONTRAST_DISABLED = HIGH_CONTRAST_ROLES.replace("#ffffffff #ff000000 #ffffffff #ffc0c0c0",
                                                     "#ffa0a0a0 #ff000000 #ffffffff #ffc0c0c0", 1)
COLOUR_SCHEMES = {
    "darker": "/usr/share/qt6ct/colors/darker.conf",
    "highcontrast": "[ColorScheme]\n" + "".join(
        f"{group}_colors={', '.join(roles.split())}\n"
        for group, roles in (("active", HIGH_CONTRAST_ROLES),
                             ("disabled", HIGH_CONTRAST_DISABLED),
                             ("inactive", HIGH_CONTRAST_ROLES))),
}

# Captions in fixed colours of the design, which the desktop's background must not swallow.
FIXED_COLOUR_CAPTIONS = ("Data Encryption Standard", "27.2.2020", "27.3.2020", "Key-Block C",
                         "Key-Block D", "... linkes 32-Bit Feld nach MIP",
                         "... rechtes 32-Bit Feld nach MIP")


# The memos' own backgrounds: navy, money green and the light blue of a caption's gradient.
MEMO_BACKGROUNDS = {"Eingabetext": (0, 0, 128), "Codes der Eingabezeichen": (192, 220, 192),
                    "Bitmuster der Eingabezeichen": (185, 209, 234)}


def contrast(first, second):
    """WCAG 2.1's contrast of two colours given as (red, green, blue) bytes."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    a, b = sorted((luminance(first), luminance(second)))
    return (b + 0.05) / (a + 0.05)


class ColourScheme(DesktopTest):
    """The window under a dark or high-contrast colour scheme that qt6ct gives every Qt program
    of the desktop."""

    scheme = None

    def setUp(self):
        # A scheme chosen while the program runs: it starts on the desktop's light palette.
        self.choose_scheme(None if "while_running" in self._testMethodName else self.scheme)
        self.program = Program(self.desktop, PROGRAM, {"QT_QPA_PLATFORMTHEME": "qt6ct"})
        self.addCleanup(self.program.stop)
        self.window = self.program.main_window()
        self.app = accessible.Application(self.program.pid)

    def choose_scheme(self, scheme):
        """Writes qt6ct's configuration, with the scheme or without a palette of its own."""
        folder = os.path.join(self.desktop.env["XDG_CONFIG_HOME"], "qt6ct")
        os.makedirs(folder, exist_ok=True)
        path = ""
        if scheme:
            source = COLOUR_SCHEMES[scheme]
            path = source if source.startswith("/") else os.path.join(folder, "scheme.conf")
            if path != source:
                with open(path, "w") as file:
                    file.write(source)
        # Saved as qt6ct saves it, by a new file put in the old one's place: qt6ct watches its
        # folder for that.
        with open(os.path.join(folder, "qt6ct.conf.new"), "w") as conf:
            conf.write(f"[Appearance]\ncolor_scheme_path={path}\n"
                       f"custom_palette={'true' if scheme else 'false'}\nstyle=Fusion\n")
        os.replace(os.path.join(folder, "qt6ct.conf.new"), os.path.join(folder, "qt6ct.conf"))

    def painted(self, screen, node):
        """The commonest colour in the node's extents and the pixel that stands out most from
        it: the text's colour where its strokes cover whole pixels."""
        x, y, w, h = extents(node)
        counts = {}
        for row in range(max(0, y), min(screen.height, y + h)):
            for column in range(max(0, x), min(screen.width, x + w)):
                i = 3 * (row * screen.width + column)
                colour = tuple(screen.pixels[i:i + 3])
                counts[colour] = counts.get(colour, 0) + 1
        background = max(counts, key=counts.get)
        text = max(counts, key=lambda colour: contrast(colour, background))
        return text, background

    def run_lesson(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("alt+u")
        self.click_control(self.control("zufälligen 56 Bit Key generieren"))
        parity = self.control("Generierung Parity-Bit")
        wait_for("the parity command to be enabled",
                 lambda: parity.getState().contains(accessible.pyatspi.STATE_ENABLED))
        self.click_control(parity)

    def faint_texts(self):
        """The position numbers and coloured captions below 4.5 : 1 on the screen, and how many
        texts were measured."""
        numbers = wait_for("the position numbers", lambda: [
            node for node in self.app.walk()
            if node.getRoleName() == "label" and node.name.startswith("Positionsnummer")] or None)
        captions = [self.control(caption) for caption in FIXED_COLOUR_CAPTIONS]
        # The five grids' numbers: 64 key bits, 64 block bits, 8 of IP, 64 halves, 56 of PC-1.
        self.assertGreaterEqual(len(numbers), 5 * 8)
        screen = Screen(self.desktop)
        faint = []
        for node in numbers + captions:
            text, background = self.painted(screen, node)
            if contrast(text, background) < 4.5:
                faint.append(f"{node.name}: {text} on {background}, "
                             f"{contrast(text, background):.2f} : 1")
        return faint, len(numbers) + len(captions)

    def test_position_numbers_and_captions_are_legible_after_a_lesson(self):
        self.run_lesson()
        faint, measured = self.faint_texts()
        self.assertEqual(faint, [], f"{len(faint)} of {measured} texts are below 4.5 : 1")

    def memo_backgrounds(self):
        screen = Screen(self.desktop)
        return {name: self.painted(screen, self.control(name))[1] for name in MEMO_BACKGROUNDS}

    def test_a_scheme_chosen_while_running_recolours_the_lesson(self):
        self.run_lesson()
        self.choose_scheme(self.scheme)
        # The memos keep their own colours: a theme that hands its palette to every widget
        # must not wash them out.
        try:
            wait_for("every text legible and the memos in their colours under the new scheme",
                     lambda: not self.faint_texts()[0] and
                     self.memo_backgrounds() == MEMO_BACKGROUNDS, timeout=15.0)
        except AssertionError:
            faint, measured = self.faint_texts()
            self.fail(f"{len(faint)} of {measured} texts are below 4.5 : 1: {faint}; "
                      f"the memos' backgrounds {self.memo_backgrounds()}")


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


class ScreenReader(DesktopTest):
    """The lesson as a blind student follows it with Orca, by keys alone: what Orca says, read
    from its debug log."""

    @classmethod
    def setUpClass(cls):
        if not screen_reader.installed():
            raise unittest.SkipTest("Orca is not installed (Debian package orca)")
        super().setUpClass()

    def setUp(self):
        # The screen reader runs before the program starts, as on a blind student's desktop.
        self.reader = screen_reader.ScreenReader(self.desktop).start()
        self.addCleanup(self.reader.stop)
        super().setUp()
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        # Orca reads the window, its key description and the focused memo first; keys wait
        # for it meanwhile.
        self.reader.wait_said("Bitlupe", "Eingabetext", timeout=60)

    def press(self, *keys):
        """Keys as a blind student presses them: once Orca has said what there was to say."""
        self.reader.wait_idle()
        self.reader.mark_now()
        self.desktop.key(*keys)

    def orca_status_bar(self):
        """Orca's command that reads the status bar: the Orca key (Insert) with Enter on the
        number pad, pressed twice."""
        self.reader.wait_idle()
        self.reader.mark_now()
        self.desktop.run(["xdotool", "keydown", "Insert", "key", "--delay", "60", "KP_Enter",
                          "KP_Enter", "keyup", "Insert"])

    def expect_stop_spoken(self, node):
        """Orca says a Tab stop's name and role, and for a field a line of its text: the line
        with the cursor, as far as it is shown."""
        name, role = node.name, node.getRoleName()
        lines = [line.split()[0] for line in text_of(node).splitlines() if line.split()] \
            if role == "text" else []

        def heard():
            said = " ".join(self.reader.spoken())
            return name in said and role in said and (not lines or any(
                line in said for line in lines))

        try:
            wait_for(f"Orca to speak the Tab stop {name!r}", heard, 30)
        except AssertionError:
            self.fail(f"on the Tab stop {role} {name!r} (its lines start {lines}) Orca said "
                      f"{self.reader.spoken()!r}")

    def test_every_tab_stop_is_spoken_through_the_lesson(self):
        self.replace_memo_text(GERMAN_LINES)
        self.press("alt+u")
        wait_for("the conversion", lambda: text_of(self.control("Anzahl der Eingabezeichen")))
        self.press("ctrl+Next")
        self.wait_text("Nummer des aktuellen Blocks", "2")
        for key in ("alt+k", "alt+g", "alt+p"):
            self.press(key)
        wait_for("the key with parity bits",
                 lambda: text_of(self.control("64-Bit-Schlüssel mit Paritätsbits")))
        stops = []
        focused = self.app.focused()
        for _ in range(60):
            self.press("Tab")
            previous = focused
            focused = wait_for("the focus to move on Tab",
                               lambda: (lambda now: now if now is not None and now != previous
                                        else None)(self.app.focused()))
            if stops and focused.name == stops[0]:
                break
            stops.append(focused.name)
            self.expect_stop_spoken(focused)
        else:
            self.fail(f"Tab never came back to the first stop; stops: {stops}")
        self.assertGreaterEqual(len(stops), 10, f"the Tab stops: {stops}")
        # Back, to the stop before the first.
        self.press("shift+Tab")
        self.wait_focus(stops[-1])
        self.expect_stop_spoken(self.app.focused())

    def test_the_boxes_and_the_key_overview_are_spoken(self):
        self.press("F1")
        overview = self.program.window_titled("Tasten von Bitlupe")
        self.wait_active(overview)
        # Orca reads a dialog's labels of three words and more when it opens.
        self.reader.wait_said("Tasten von Bitlupe",
                              *[description for _, description in self.overview_rows()
                                if len(description.split()) >= 3])
        self.press("Escape")
        wait_for("the overview to close",
                 lambda: overview not in self.desktop.windows_of(self.program.pid))
        self.wait_active(self.window)
        self.reader.wait_said("Eingabetext")
        self.replace_memo_text([])
        self.press("alt+u")
        box = self.program.window_titled("Achtung")
        self.wait_active(box)
        self.reader.wait_said("Achtung", "Die Eingabeseite darf nicht leer sein!")
        self.close_box_with_enter(box)

    def test_the_new_block_is_heard(self):
        self.press("alt+u")
        self.wait_text("Anzahl der Eingabezeichen", "96")
        # The block keys leave the focus where it is; the block is read from the status bar.
        self.press("ctrl+Next")
        self.wait_text("Nummer des aktuellen Blocks", "2")
        self.orca_status_bar()
        # Orca speaks each panel as an utterance of its own: the number follows its caption.
        self.reader.wait_said("Aktuelle 8-Zeichen-Matrix: 2.")
        # An arrow of the block control, pressed with the pointer.
        self.click_control(self.control("Nächster Block"))
        self.wait_text("Nummer des aktuellen Blocks", "3")
        self.orca_status_bar()
        self.reader.wait_said("Aktuelle 8-Zeichen-Matrix: 3.")

    # The lesson's commands by their keys, and what Orca says for each, in the window's words.
    ANNOUNCED = (("alt+u", "96 Zeichen, 12 Blöcke"),
                 ("ctrl+Next", "Block 2 von 12"),
                 ("alt+k", "56-Bit-Schlüssel erzeugt"),
                 ("alt+g", "Schlüssel in Sieben-Bit-Gruppen"),
                 ("alt+p", "Paritätsbits angefügt, ungerade Parität; Key-Blöcke C und D gefüllt"),
                 ("ctrl+shift+c", "Lektion als Bild in die Zwischenablage kopiert"),
                 ("alt+w", "Alles zurückgesetzt"))

    def expect_tab_stop_alone(self, press):
        """After press() moves the focus on with Tab, Orca speaks the new stop and no command."""
        before = self.app.focused()
        press()
        self.expect_stop_spoken(wait_for("the focus to move on Tab",
                                         lambda: self.app.focused() not in (None, before)
                                         and self.app.focused()))
        self.reader.wait_idle(quiet=screen_reader.ANNOUNCEMENT_SECONDS)
        said = self.reader.said_besides_keys()
        self.assertFalse([line for line in said if line in dict(self.ANNOUNCED).values()],
                         f"Orca said {said!r}")

    def test_each_command_is_heard_once_in_its_own_words(self):
        for key, text in self.ANNOUNCED:
            self.press(key)
            self.assertEqual(self.reader.heard_after_command(text), [text], f"after {key}")
        # Reading on: the Tab stop alone.
        self.expect_tab_stop_alone(lambda: self.press("Tab"))

    def test_a_tab_right_after_a_command_is_heard_alone(self):
        self.press("alt+u")
        self.reader.heard_after_command(self.ANNOUNCED[0][1])
        self.press("ctrl+Next")
        self.expect_tab_stop_alone(lambda: self.desktop.key("Tab"))


def keys_case(layout):
    return type(f"Keys_{layout}", (Keys,), {"layout": layout})


def practice_case(layout):
    return type(f"Practice_{layout}", (Practice,), {"layout": layout})


def colour_scheme_case(scheme):
    return type(f"ColourScheme_{scheme}", (ColourScheme,), {"scheme": scheme})


def screen_fit_case(size, scale):
    width, height = (int(v) for v in size.split("x"))
    scale = None if float(scale) == 1 else scale
    name = f"ScreenFit_{size}_at_{scale or 1}"
    return type(name, (ScreenFit,), {"screen": (width, height), "scale": scale})


def run_unprivileged(argv):
    """Runs this script with argv again as user nobody, on copies of the
    program, the test scripts and the desktop entry that nobody
    may read: sway refuses to run as root, and the build and source trees may
    be closed to other users. Returns the exit code."""
    program, suite, entry, *rest = argv
    here = os.path.dirname(os.path.abspath(__file__))
    with tempfile.TemporaryDirectory(prefix="bitlupe-e2e-") as folder:
        scripts = os.path.join(folder, "tests", "e2e")
        os.makedirs(scripts)
        for name in os.listdir(here):
            if name.endswith(".py"):
                shutil.copy(os.path.join(here, name), scripts)
        entry = shutil.copy(entry, folder)
        program = shutil.copy(program, folder)
        for path, _, files in os.walk(folder):
            os.chmod(path, 0o755)
            for name in files:
                os.chmod(os.path.join(path, name), 0o755)
        return subprocess.run(["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}",
                               "--clear-groups", "--pdeathsig=TERM", sys.executable,
                               os.path.join(scripts, os.path.basename(__file__)), program,
                               suite, entry, *rest],
                              env=dict(os.environ, HOME=folder), cwd=folder).returncode


def main(argv):
    """bitlupe_e2e.py PROGRAM lesson [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM fit WIDTHxHEIGHT SCALE
    bitlupe_e2e.py PROGRAM keys LAYOUT [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM practice LAYOUT [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM colours darker|highcontrast [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM wayland DESKTOP_ENTRY [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM orca [TEST_NAME_PATTERN ...]"""
    global PROGRAM, DESKTOP_ENTRY
    PROGRAM, suite, *rest = argv
    loader = unittest.TestLoader()
    if suite == "fit":
        case = screen_fit_case(*rest)
    elif suite == "practice":
        layout, *rest = rest
        case = practice_case(layout)
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    elif suite == "colours":
        scheme, *rest = rest
        case = colour_scheme_case(scheme)
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    elif suite == "keys":
        layout, *rest = rest
        case = keys_case(layout)
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    elif suite == "orca":
        if not screen_reader.installed():
            print("skipped: Orca is not installed (Debian package orca)", file=sys.stderr)
            return 77
        case = ScreenReader
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    elif suite == "wayland":
        if os.geteuid() == 0:
            return run_unprivileged(argv)
        DESKTOP_ENTRY, *rest = rest
        case = WaylandLesson
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    else:
        case = Lesson
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    started = time.monotonic()
    result = unittest.TextTestRunner(verbosity=2).run(loader.loadTestsFromTestCase(case))
    print(f"{case.__name__}: {time.monotonic() - started:.1f} s", file=sys.stderr)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
