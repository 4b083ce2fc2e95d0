# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's keys on a keyboard layout."""

import re

from accessible import extents, text_of
from desktop import Desktop, wait_for
from desktop_test import STARTING_TEXT, DesktopTest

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
        # On a button, where Esc in the lesson runs the clearing command.
        self.tab_to_the_first_button()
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


def keys_case(layout):
    return type(f"Keys_{layout}", (Keys,), {"layout": layout})
