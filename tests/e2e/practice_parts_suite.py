# SPDX-FileCopyrightText: 2027 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice of one part at a time by keys alone: the part chosen, each revealed bit explained
with the lesson's own numbers, the summary at the end, the current cell in view at a large zoom
in full screen, and the worksheet on the clipboard."""

import re
import subprocess

import accessible
import png
import practice
from accessible import describe, extents
from desktop import wait_for
from practice_suite import Practice

# The worksheet is as wide as the text of an A4 page with 2 cm margins at 300 dots an inch.
WORKSHEET_WIDTH = 2008


class PracticeParts(Practice):
    """Practice mode of Practice, one part at a time (layout as there)."""

    # ---- helpers ---------------------------------------------------------------

    def banner(self):
        """The banner's two lines, explanation and standing, as a screen reader reads them: the
        two labels that make up the banner above the lesson."""
        if not hasattr(self, "banner_lines"):
            self.banner_lines = wait_for("the practice banner's two lines", lambda: next((
                node for node in self.app.walk(depth=2) if node.getRoleName() == "filler"
                and node.childCount == 2 and all(node.getChildAtIndex(i).getRoleName() == "label"
                                                 for i in range(2))), None))
        return tuple(self.banner_lines.getChildAtIndex(i).name for i in range(2))

    def wait_banner(self, what, probe, timeout=10.0):
        """The banner's lines once probe(explanation, standing) holds."""
        try:
            return wait_for(what, lambda: probe(*self.banner()) and self.banner(), timeout)
        except AssertionError:
            self.fail(f"waited for {what}; the banner reads {self.banner()}")

    def choose_part(self, keys, name):
        """Presses the part key until the banner's standing line names the part."""
        for _ in range(len(practice.PARTS)):
            if self.banner()[1].startswith(f"{name} · "):
                return
            before = self.banner()[1]
            self.desktop.key(keys["part"])
            self.wait_banner(f"another part after {keys['part']}",
                             lambda _, standing: standing != before)
        self.fail(f"{keys['part']} never chose {name!r}; the banner reads {self.banner()}")

    def radio_item(self, name):
        return self.app.find(name, role=accessible.pyatspi.ROLE_RADIO_BUTTON)

    def odd_parity_chosen(self):
        """Whether the Parity Bit Type group has odd parity chosen."""
        checked = [name for name in ("ungerade Parität", "gerade Parität")
                   if self.radio_item(name).getState().contains(accessible.pyatspi.STATE_CHECKED)]
        self.assertEqual(len(checked), 1, "the parity items checked")
        return checked == ["ungerade Parität"]

    def lesson_with_a_key(self):
        """Converts the memo's text and makes a key with its parity bits, so that every part
        has bits to hide."""
        self.desktop.key("alt+u", "alt+k", "alt+p")
        self.wait_cells("the key's parity bits hidden", lambda cells: all(
            cells[(practice.KEY, n)].hidden for n in range(8, 65, 8)))

    def wait_current(self, words):
        """The cell that F8 made current, a hidden one of these words, once it has the focus:
        its accessible object and the cell as its name tells it."""

        def probe():
            node = self.app.focused()
            if node is None or not practice.CELL_NAME.match(node.name or ""):
                return None
            cell = practice.Cell(node.name)
            return cell.hidden and cell.word in words and (node, cell)

        try:
            return wait_for(f"a hidden cell of {words} with the focus", probe)
        except AssertionError:
            self.fail(f"the focus is on {describe(self.app.focused())}, expected a hidden cell "
                      f"of {words}")

    def practise_parity_bits(self, keys, predictions_right):
        """Makes each next parity bit current, predicts it (right or wrong as given) and reveals
        it; the explanation line gives the rule with the numbers that the key cells and the
        chosen kind of parity give. The number of right predictions."""
        odd = self.odd_parity_chosen()
        right = 0
        for done, predict_right in enumerate(predictions_right, 1):
            self.desktop.key(keys["next"])
            _, current = self.wait_current([practice.KEY])
            place = (current.word, current.number)
            cells = self.cells()
            bit = practice.rule_bit(cells, current, odd)
            guess = bit if predict_right else "10"[int(bit)]
            self.desktop.key(keys[guess])
            self.wait_cells(f"{current.title} predicted {guess}", lambda cells: cells[
                place].shown == f"{practice.HIDDEN}, vorhergesagt {guess}", [place])
            self.desktop.key(keys["next"])
            right += predict_right
            rule = practice.parity_explanation(cells, current, odd)
            # The last of the part's eight bits has the summary instead of a sign.
            sign = "" if done == 8 else "✔ richtig: " if predict_right else "✘ falsch: "
            self.wait_banner(f"the explanation of {current.title}",
                             lambda explanation, _: explanation == sign + rule)
            revealed = self.cells([place])[place]
            self.assertEqual((revealed.hidden, revealed.bit), (False, bit), revealed)
            if done < 8:
                standing = self.banner()[1]
                self.assertTrue(standing.startswith("Paritätsbits · ") and standing.endswith(
                    f" · {done} von 8 aufgedeckt · {right} von {done} richtig"), standing)
        return right

    def screen_size(self):
        """The screen's size as the X server tells it."""
        match = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", self.desktop.run(["xdpyinfo"]))
        return int(match[1]), int(match[2])

    def expect_in_view(self, node, what):
        """The object lies on the screen, in the window and in the part of the lesson that the
        scroll view shows."""
        # The lesson's panel lies in the scroll view's widget, which lies in its viewport.
        viewport = self.control("Arbeitsfläche").parent.parent
        boxes = {"the screen": (0, 0, *self.screen_size()),
                 "the window": self.desktop.client_geometry(self.window)}

        def inside():
            x, y, w, h = extents(node)
            boxes["the scroll view's viewport"] = extents(viewport)
            return all(bx <= x and by <= y and x + w <= bx + bw and y + h <= by + bh
                       for bx, by, bw, bh in boxes.values())

        try:
            wait_for(f"{what} in view", inside)
        except AssertionError:
            self.fail(f"{what} {describe(node)} lies at {extents(node)}, outside one of {boxes}")

    def clipboard(self, target):
        """What the X clipboard holds for the target, as bytes; None when it holds nothing for
        it."""
        result = subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                                env=self.desktop.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=10)
        return result.stdout if result.returncode == 0 else None

    def clipboard_targets(self):
        return (self.clipboard("TARGETS") or b"").decode().split()

    def wait_worksheet(self, other_than=None):
        """The worksheet's PNG once the clipboard offers one (other than the given one)."""

        def probe():
            if "image/png" not in self.clipboard_targets():
                return None
            data = self.clipboard("image/png")
            return data != other_than and png.size(data) and data

        try:
            return wait_for("a worksheet on the clipboard", probe, timeout=15.0, interval=0.2)
        except AssertionError:
            self.fail(f"the clipboard offers {self.clipboard_targets()}, expected a new PNG")

    # ---- tests -------------------------------------------------------------------

    def test_one_part_hidden_and_each_parity_bit_explained_with_its_group(self):
        keys, _ = self.practice_on()
        self.lesson_with_a_key()
        # Each part hides its own cells; the other parts' cells show the bits their rules give.
        for name, words in practice.PARTS[1:] + practice.PARTS[:1]:
            self.choose_part(keys, name)
            part = [place for place in self.derived_places() if place[0] in words]
            cells = self.wait_cells(f"the cells of {name} hidden", lambda cells: sorted(
                place for place, cell in cells.items() if cell.hidden) == sorted(part))
            shown = [cells[place] for place in self.derived_places() if place not in part
                     and cells[place].bit != practice.rule_bit(cells, cells[place])]
            self.assertEqual(shown, [], f"cells that {name} leaves open, against their rule")
            self.assertEqual(self.banner()[1], f"{name} · 0 von {len(part)} aufgedeckt")
        self.choose_part(keys, "Paritätsbits")
        self.assertEqual(self.practise_parity_bits(keys, (True, False, True)), 2)

    def test_the_summary_counts_the_right_predictions_of_the_part(self):
        keys, _ = self.practice_on()
        # Even parity, chosen by keys: the rule and the bits follow the chosen kind.
        self.tab_to("ungerade Parität")
        self.desktop.key("Down")
        wait_for("even parity chosen", lambda: not self.odd_parity_chosen())
        self.lesson_with_a_key()
        self.choose_part(keys, "Paritätsbits")
        predictions = (True, True, False, True, False, False, True, True)
        right = self.practise_parity_bits(keys, predictions)
        self.assertEqual(right, predictions.count(True))
        self.wait_banner("the summary", lambda _, standing: standing == (
            f"Übung fertig: Parität {right} von 8 richtig; Die meisten Fehler: Parität "
            f"({8 - right} von 8 falsch)"))
        self.assertFalse(any(cell.hidden for cell in self.cells().values()))

    def test_at_200_percent_in_full_screen_the_current_cell_is_in_view(self):
        keys, rows = self.practice_on()
        view = practice.practice_keys(rows, practice.VIEW_ROWS)
        self.lesson_with_a_key()
        button = "Umwandeln in Binärmuster"
        plain = extents(self.control(button))[2]

        def percent():
            return round(100 * extents(self.control(button))[2] / plain)

        def zoom_to_200():
            for _ in range(8):
                if percent() >= 200:
                    break
                before = percent()
                self.desktop.key(view["zoom in"])
                wait_for(f"the zoom to grow from {before} %", lambda: percent() > before)
            self.assertEqual(percent(), 200, f"{view['zoom in']} stopped at {percent()} %")

        zoom_to_200()
        self.desktop.key(view["presentation"])
        width, height = self.screen_size()
        wait_for("the window's frame to be the screen",
                 lambda: self.desktop.outer_geometry(self.window) == (0, 0, width, height))
        # Full screen fits the lesson to the screen; zoomed in again it is larger than that.
        zoom_to_200()
        for name, words in practice.PARTS[1:]:
            self.choose_part(keys, name)
            for _ in range(2):
                self.desktop.key(keys["next"])
                node, cell = self.wait_current(words)
                self.expect_in_view(node, f"the current cell of {name}")
                self.desktop.key(keys["next"])
                # Revealed, the bit's source comes into view: the block's or the key's cell.
                if cell.word != practice.KEY:
                    source = practice.KEY if cell.word == practice.PC_1 else practice.BLOCK
                    self.expect_in_view(self.cell_nodes()[(source, cell.position)],
                                        f"the source of {cell.title}")

    def test_the_worksheet_key_copies_a_picture_in_practice_mode_only(self):
        self.wait_active(self.window)
        self.wait_focus("Eingabetext")
        overview, rows = self.open_overview()
        self.close_overview(overview)
        keys = practice.practice_keys(rows)
        self.desktop.key("alt+u", "alt+k", "alt+p")
        # A text of the user's on the clipboard, copied from the memo.
        self.desktop.key("ctrl+a", "ctrl+c")
        memo = accessible.text_of(self.control("Eingabetext"))
        wait_for("the memo's text on the clipboard",
                 lambda: self.clipboard("UTF8_STRING") == memo.encode())
        # Without practice mode the key does nothing; practice mode's key, which comes after
        # it, shows that it has been handled.
        self.desktop.key(keys["worksheet"], keys["toggle"])
        self.wait_banner("practice mode on",
                         lambda explanation, _: explanation.startswith("Übungsmodus: "))
        self.assertNotIn("image/png", self.clipboard_targets())
        self.assertEqual(self.clipboard("UTF8_STRING"), memo.encode())

        # In practice mode, a picture of the part's worksheet.
        self.desktop.key(keys["worksheet"])
        every = self.wait_worksheet()
        self.assertEqual(png.size(every)[0], WORKSHEET_WIDTH)
        # Another part, another sheet: parity alone has no block and no key blocks to fill.
        self.choose_part(keys, "Paritätsbits")
        self.desktop.key(keys["worksheet"])
        parity = self.wait_worksheet(other_than=every)
        self.assertEqual(png.size(parity)[0], WORKSHEET_WIDTH)
        self.assertLess(png.size(parity)[1], png.size(every)[1])


def practice_case(layout):
    return type(f"Practice_{layout}", (PracticeParts,), {"layout": layout})
