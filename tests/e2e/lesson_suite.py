# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The lesson on a screen where the designed window fits."""

import accessible
from accessible import describe, extents, showing, text_of
from desktop import wait_for
from desktop_test import (DESIGNED_OUTER, GERMAN_LINES, STARTING_TEXT, DesktopTest, Screen,
                          character_box, memo_text, windows1252_bits)

# The three memos of the text side, and how many of a memo's characters show one character of
# the text: the character itself, a three-digit code and a blank, eight bits and a blank.
MEMO_WIDTHS = (("Eingabetext", 1), ("Codes der Eingabezeichen", 4),
               ("Bitmuster der Eingabezeichen", 9))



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
        self.tab_to_the_first_button()
        self.desktop.key("shift+c")
        self.expect_exit_zero("Shift+C on a button")

    def test_caps_lock_letter_on_a_button_closes(self):
        self.tab_to_the_first_button()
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
