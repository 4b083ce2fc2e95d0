# SPDX-FileCopyrightText: 2027 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Practice mode with the screen reader Orca, by keys alone."""

import re

import practice
import screen_reader
from desktop import wait_for
from orca_suite import ReaderTest

# The lesson under practice: converted, with a key and its parity bits, each command heard.
LESSON = (("alt+u", "96 Zeichen, 12 Blöcke"),
          ("alt+k", "56-Bit-Schlüssel erzeugt"),
          ("alt+p", "Paritätsbits angefügt, ungerade Parität; Key-Blöcke C und D gefüllt"))

# A parity bit's reveal as Orca speaks it: the bit, the verdict, the count, the rule with the
# lesson's numbers, and after the last hidden bit the summary.
PARITY_REVEAL = re.compile(
    r"^Bit (?P<bit>[01]), (?P<verdict>richtig vorhergesagt|falsch vorhergesagt: [01]); "
    r"(?P<right>\d+) von (?P<predicted>\d+) richtig\. "
    r"Gruppe (?P<group>\d+): (?P<bits>[01]{7}) hat (?P<ones>\d+) Eins(?:en)?; "
    r"(?P<parity>ungerade|gerade) Parität → Paritätsbit (?P<rule_bit>[01]) "
    r"\(Schlüsselbit (?P<position>\d+)\)(?:\. (?P<summary>Übung fertig: .*))?$")

# The beginnings of what practice mode announces, to tell an announcement from a Tab stop.
ANNOUNCEMENTS = ("Übungsmodus", "Geübt:", "vorhergesagt", "Bit ", "Alle Bits")


class PracticeHeard(ReaderTest):
    """Practice mode as a blind student works through it with Orca: each command heard once in
    the coach's words, the cell to work on spoken as it takes the focus, and a revealed bit
    explained with numbers that agree with the lesson on the accessibility bus."""

    def hear_once(self, key, text):
        """Presses key; Orca says text once and no other announcement of practice mode."""
        self.press(key)
        said = self.reader.heard_after_command(text)
        self.assertEqual([line for line in said if line == text or line.startswith(ANNOUNCEMENTS)],
                         [text], f"after {key} Orca said {said!r}")
        return said

    def key_cells(self):
        """The key's 64 cells on the accessibility bus, by number, found once."""
        if not hasattr(self, "found_key_cells"):
            self.found_key_cells = {}
            for node in self.app.walk(self.control("Schlüsselbereitstellung")):
                if practice.CELL_NAME.match(node.name or ""):
                    cell = practice.Cell(node.name)
                    if cell.word == practice.KEY:
                        self.found_key_cells[cell.number] = node
        self.assertEqual(sorted(self.found_key_cells), list(range(1, 65)))
        return self.found_key_cells

    def key_cell(self, number):
        return practice.Cell(self.key_cells()[number].name)

    def select(self, key, name):
        """F8 makes the cell of this name current: it has the focus, and Orca speaks its name
        once."""
        self.press(key)
        self.wait_focus(name)
        self.reader.wait_said(name)
        self.reader.wait_idle()
        said = " ".join(self.reader.spoken())
        self.assertEqual(said.count(name), 1, f"Orca said {self.reader.spoken()!r}")
        self.assertFalse([line for line in self.reader.said_besides_keys()
                          if line.startswith(ANNOUNCEMENTS)], f"Orca said {said!r}")

    def expect_focus_on_a_control(self, after):
        focused = wait_for(f"a control with the focus after {after}", self.app.focused)
        self.assertTrue(focused.name, f"after {after} the focus is on an unnamed "
                                      f"{focused.getRoleName()}")
        return focused

    def reveal_parity_bit(self, keys, number, guess, right, predicted):
        """Reveals the current parity cell; Orca says the bit, the verdict and the count once,
        with the rule in the numbers that the key cells show. The summary, if spoken."""
        self.press(keys["next"])
        heard = self.reader.wait_spoken(f"the reveal of parity bit {number}",
                                        lambda line: line.startswith("Bit "),
                                        timeout=screen_reader.ANNOUNCEMENT_SECONDS + 30)
        self.reader.wait_idle(quiet=screen_reader.ANNOUNCEMENT_SECONDS)
        said = self.reader.said_besides_keys()
        self.assertEqual([line for line in said if line.startswith(ANNOUNCEMENTS)],
                         [heard.strip().removesuffix(".")], f"Orca said {said!r}")
        reveal = PARITY_REVEAL.match(heard.strip().removesuffix("."))
        self.assertIsNotNone(reveal, f"the reveal of parity bit {number}: {heard!r}")
        # The rule's numbers, against the key's cells as the program shows them now.
        group = number // 8
        shown = "".join(self.key_cell(n).bit for n in range(number - 7, number))
        self.assertEqual((int(reveal["group"]), int(reveal["position"]), reveal["bits"]),
                         (group, number, shown), heard)
        self.assertEqual(int(reveal["ones"]), shown.count("1"), heard)
        self.assertEqual(reveal["parity"], "ungerade", heard)
        rule = "1" if shown.count("1") % 2 == 0 else "0"
        self.assertEqual((reveal["bit"], reveal["rule_bit"]), (rule, rule), heard)
        cell = self.key_cell(number)
        self.assertEqual(cell.bit, reveal["bit"], f"the cell {cell} against {heard!r}")
        verdict = "richtig vorhergesagt" if guess == rule else f"falsch vorhergesagt: {guess}"
        self.assertEqual(reveal["verdict"], verdict, heard)
        self.assertIn(verdict, cell.shown, cell)
        self.assertEqual((int(reveal["right"]), int(reveal["predicted"])), (right, predicted),
                         heard)
        self.assertIs(self.expect_focus_on_a_control(f"the reveal of parity bit {number}"),
                      self.key_cells()[number])
        return reveal["summary"]

    def test_practice_is_heard_by_keys_alone(self):
        keys = {"toggle": "F7", "next": "F8", "part": "shift+F7", "0": "0", "1": "1"}
        for key, text in LESSON:
            self.hear_once(key, text)
        self.hear_once(keys["toggle"], "Übungsmodus an, alle abgeleiteten Bits: 80 Bits verdeckt")
        self.hear_once(keys["part"], "Geübt: IP-Zeile und L0, 16 Bits verdeckt")
        first = f"{practice.IP} 1, Position {practice.IP_FIRST_ROW[0]}, {practice.HIDDEN}"
        self.select(keys["next"], first)

        # Reading on with Tab right after: the next stop alone.
        self.press("Tab")
        stop = wait_for("the focus to move on Tab",
                        lambda: self.app.focused_name() not in (None, first) and
                        self.app.focused())
        self.expect_stop_spoken(stop)
        self.reader.wait_idle(quiet=screen_reader.ANNOUNCEMENT_SECONDS)
        said = self.reader.said_besides_keys()
        self.assertFalse([line for line in said if line.startswith(ANNOUNCEMENTS)],
                         f"Orca said {said!r}")

        self.hear_once(keys["part"], "Geübt: Paritätsbits, 8 Bits verdeckt")
        # Guesses half right, half wrong, worked out from the key's cells by the rule.
        right = 0
        summary = None
        for predicted, number in enumerate(range(8, 65, 8), start=1):
            self.select(keys["next"], f"{practice.KEY} {number}, Paritätsbit, Position {number}, "
                                      f"{practice.HIDDEN}")
            self.assertIs(self.app.focused(), self.key_cells()[number])
            shown = "".join(self.key_cell(n).bit for n in range(number - 7, number))
            rule = "1" if shown.count("1") % 2 == 0 else "0"
            guess = rule if predicted % 2 else "01"[rule == "0"]
            right += guess == rule
            self.hear_once(keys[guess], f"vorhergesagt {guess}")
            summary = self.reveal_parity_bit(keys, number, guess, right, predicted)
            self.assertEqual(summary is not None, number == 64, f"after parity bit {number}")
        self.assertEqual(right, 4)
        self.assertEqual(summary, "Übung fertig: Parität 4 von 8 richtig; "
                                  "Die meisten Fehler: Parität (4 von 8 falsch)")

        # Alt+W rewrites the cell that has the focus: the focus goes to a control, and the reset
        # is heard once.
        self.hear_once("alt+w", "Alles zurückgesetzt")
        self.expect_focus_on_a_control("Alt+W")
