# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson with the screen reader Orca, by keys alone."""

import unittest

import screen_reader
from accessible import text_of
from desktop import wait_for
from desktop_test import GERMAN_LINES, DesktopTest

class ReaderTest(DesktopTest):
    """The window as a blind student uses it with Orca, by keys alone: what Orca says, read from
    its debug log."""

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
        # On a busy machine Orca works through the window's first events late, and may speak the
        # focused memo's path once more: the lesson starts once it has long been silent.
        self.reader.wait_idle(quiet=3.0)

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


class ScreenReader(ReaderTest):
    """The lesson as a blind student follows it with Orca."""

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

