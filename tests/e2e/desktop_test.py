# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What every suite of the end-to-end tests shares: the program under test, the texts it
starts with and is given, the screen's pixels and the test case with one desktop per class."""

import subprocess
import unittest

import accessible
from accessible import describe, extents, text_of
from desktop import Desktop, Program, wait_for

# The program under test, given on the command line.
PROGRAM = None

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

    def tab_to_the_first_button(self):
        """From the input memo, where the window starts with the focus, on to the first button."""
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        self.desktop.key("Tab")
        self.wait_focus("Umwandeln in Binärmuster")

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
