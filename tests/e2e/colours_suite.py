# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window under the colour schemes that qt6ct gives every Qt program."""

import os
import re

import accessible
import desktop_test
from accessible import extents
from desktop import Program, wait_for
from desktop_test import DesktopTest, Screen, character_box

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


# The memos' own fixed backgrounds, navy and money green. The bit patterns' light blue is a role
# of the desktop, which a scheme gives a colour of its own.
MEMO_BACKGROUNDS = {"Eingabetext": (0, 0, 128), "Codes der Eingabezeichen": (192, 220, 192)}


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
        self.program = Program(self.desktop, desktop_test.PROGRAM,
                               {"QT_QPA_PLATFORMTHEME": "qt6ct"})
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

    def painted(self, screen, node, box=None):
        """The commonest colour in the node's extents (or the box) and the pixel that stands out
        most from it: the text's colour where its strokes cover whole pixels."""
        x, y, w, h = box or extents(node)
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

    def bit_patterns(self):
        """The bit patterns' text and background colours below the first line, which holds
        block 1 and so the highlighter mark: the memo's own pair, in the scheme's tint."""
        memo = self.control("Bitmuster der Eingabezeichen")
        x, y, w, h = extents(memo)
        # Eight characters of nine columns each make block 1.
        below = character_box(memo, 8 * 9)
        top = below[1] + below[3] // 2
        return self.painted(Screen(self.desktop), memo, (x, top, w, y + h - top))

    def ink(self, screen, node):
        """How much a cell's text stands out from its background in the screen's pixels:
        each pixel's difference in luminance from the commonest colour, summed, inside the
        cell's bevel."""
        x, y, w, h = extents(node)
        box = (x + 2, y + 2, w - 4, h - 4)
        _, background = self.painted(screen, node, box)

        def luminance(colour):  # against black, the contrast is (luminance + 0.05) / 0.05
            return 0.05 * contrast(colour, (0, 0, 0))
        amount = 0.0
        for row in range(box[1], box[1] + box[3]):
            for column in range(box[0], box[0] + box[2]):
                i = 3 * (row * screen.width + column)
                amount += abs(luminance(tuple(screen.pixels[i:i + 3])) - luminance(background))
        return amount

    def half_cells(self):
        """The first row of the halves' cells, which practice mode hides."""
        found = {}
        for node in self.app.walk(self.control("Zwei 32-Bit-Hälften")):
            match = re.match(r"^Hälften-Zelle (\d+),", node.name or "")
            if match and int(match[1]) <= 8:
                found[int(match[1])] = node
        self.assertEqual(len(found), 8)
        return found

    def test_the_bit_patterns_and_a_hidden_bits_question_mark_are_legible(self):
        self.run_lesson()
        text, background = self.bit_patterns()
        self.assertNotEqual(background, (185, 209, 234), "the classic light blue")
        # Both schemes are dark: the memo is tinted dark as well.
        self.assertLess(contrast(background, (0, 0, 0)), contrast(background, (255, 255, 255)),
                        f"a light memo {background} on a dark scheme")
        self.assertGreaterEqual(contrast(text, background), 4.5,
                                f"the bit patterns: {text} on {background}")
        cells = self.half_cells()
        screen = Screen(self.desktop)
        bits = {n: self.ink(screen, node) for n, node in cells.items()}
        self.desktop.key("F7")
        wait_for("the first row of halves hidden",
                 lambda: all(node.name.endswith("verdeckt") for node in cells.values()))
        screen = Screen(self.desktop)
        for n, node in cells.items():
            text, background = self.painted(screen, node)
            self.assertGreaterEqual(contrast(text, background), 4.5,
                                    f"the ? of {node.name}: {text} on {background}")
            self.assertGreaterEqual(self.ink(screen, node), bits[n],
                                    f"the ? of {node.name} has less ink than its bit")

    def test_a_scheme_chosen_while_running_recolours_the_lesson(self):
        self.run_lesson()
        self.choose_scheme(self.scheme)
        # The memos keep their own colours: a theme that hands its palette to every widget
        # must not wash them out; the bit patterns take the scheme's tint, legibly.
        try:
            wait_for("every text legible and the memos in their colours under the new scheme",
                     lambda: not self.faint_texts()[0] and
                     self.memo_backgrounds() == MEMO_BACKGROUNDS and
                     contrast(*self.bit_patterns()) >= 4.5, timeout=15.0)
        except AssertionError:
            faint, measured = self.faint_texts()
            self.fail(f"{len(faint)} of {measured} texts are below 4.5 : 1: {faint}; "
                      f"the memos' backgrounds {self.memo_backgrounds()}; "
                      f"the bit patterns {self.bit_patterns()}")


def colour_scheme_case(scheme):
    return type(f"ColourScheme_{scheme}", (ColourScheme,), {"scheme": scheme})
