# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice mode by keys alone on a keyboard layout."""

import subprocess

import png
import practice
from accessible import describe, extents, text_of
from desktop import Desktop, wait_for
from desktop_test import DesktopTest, Screen, windows1252_bits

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

