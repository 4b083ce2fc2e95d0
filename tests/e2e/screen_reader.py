# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, the screen reader of the Linux desktop, on a test desktop. It runs with
a settings directory of its own in the desktop's private home, so that it
starts with its default settings and asks nothing, and writes a debug log;
what it would say stands there in its speech lines. No speech synthesiser is
needed: Orca logs each utterance before it hands it on.

Orca writes its debug log through a buffer that it flushes only when full, so
the log goes to a pseudo-terminal, which Python flushes line by line, and a
thread of this process reads it from there as it comes."""

import os
import shutil
import subprocess
import sys
import threading
import time
import tty

from desktop import Timeout, stop_process, wait_for

SPEECH = "SPEECH OUTPUT: '"

# Orca's own announcement once it has started and reads the desktop.
STARTED = "Screen reader on."

# How Orca echoes the keys pressed: a modifier by its name, a printable key as itself.
KEY_ECHOES = {"left alt", "left control", "left shift", "tab"}

# The program waits this long after a command before it tells Orca what the command did, and
# Orca then speaks it at once: a moment longer than that without it, and it was not told.
ANNOUNCEMENT_SECONDS = 3.0

# Orca's launcher looks for other Orcas among all processes of the user, on every desktop:
# it refuses to start beside one, and with --replace kills each, a blind user's own screen
# reader and the Orca of a test run beside this one included; one killed but not yet reaped by
# its parent stays in the list, and the launcher then waits for it forever. This Orca runs on a
# desktop of its own, so the launcher is run with that search finding nothing.
OWN_DESKTOP_ORCA = """
import sys
launcher = sys.argv[1]
sys.argv = ["orca"] + sys.argv[2:]
with open(launcher, encoding="utf-8") as f:
    code = compile(f.read(), launcher, "exec")
scope = {"__name__": "orca_launcher", "__file__": launcher}
exec(code, scope)
scope["otherOrcas"] = lambda: []
sys.exit(scope["main"]())
"""


def installed():
    return shutil.which("orca") is not None


class ScreenReader:
    def __init__(self, desktop):
        self.desktop = desktop
        self.settings = os.path.join(desktop.home, "orca-settings")
        self.mark = 0
        self.process = None
        self.log = bytearray()
        self.lock = threading.Lock()
        self.reader = None
        self.terminal = None

    def start(self):
        os.makedirs(self.settings, exist_ok=True)
        master, slave = os.openpty()
        tty.setraw(slave)
        self.terminal = (master, slave)
        self.reader = threading.Thread(target=self._read_log, args=(master,), daemon=True)
        self.reader.start()
        out = open(os.path.join(self.desktop.home, "orca.log"), "wb")
        self.process = subprocess.Popen(
            [sys.executable, "-c", OWN_DESKTOP_ORCA, shutil.which("orca"),
             f"--user-prefs={self.settings}", "--disable=braille",
             f"--debug-file={os.ttyname(slave)}"], env=self.desktop.env,
            stdin=subprocess.DEVNULL, stdout=out, stderr=out, start_new_session=True)
        self.desktop.processes.append(("orca", self.process))
        self.wait_spoken("Orca to start", lambda line: line.startswith(STARTED), timeout=60)
        return self

    def _read_log(self, master):
        while True:
            try:
                chunk = os.read(master, 65536)
            except OSError:
                return
            if not chunk:
                return
            with self.lock:
                self.log += chunk

    def stop(self):
        if self.process is not None:
            stop_process(self.process)
        if self.terminal is not None:
            for fd in self.terminal:
                os.close(fd)
            self.terminal = None
            self.reader.join(5)

    def debug_log(self):
        with self.lock:
            return self.log.decode(errors="replace").replace("\r", "")

    def all_spoken(self):
        """Every utterance so far, each without the voice that Orca logs after it."""
        spoken = []
        for line in self.debug_log().splitlines():
            at = line.find(SPEECH)
            if at >= 0:
                utterance = line[at + len(SPEECH):]
                # The text ends at the last quote before the voice ({...}) that follows it.
                end = utterance.rfind("'", 0, utterance.find("{") if "{" in utterance else None)
                spoken.append(utterance[:end] if end >= 0 else utterance)
        return spoken

    def spoken(self):
        """What Orca said since the last mark()."""
        return self.all_spoken()[self.mark:]

    def wait_idle(self, quiet=1.0, timeout=90.0):
        """Waits until Orca has written nothing for quiet seconds: it has worked through the
        events of the program. A lesson step writes hundreds of cells, and Orca looks at each
        event in turn, late; it takes the focus it finds then for one it has seen already, and
        a Tab pressed meanwhile goes unspoken."""
        last = [len(self.log), time.monotonic()]

        def quiet_for():
            size = len(self.log)
            if size != last[0]:
                last[:] = [size, time.monotonic()]
            return time.monotonic() - last[1] >= quiet

        wait_for(f"Orca to be idle for {quiet:g} s", quiet_for, timeout, interval=0.1)

    def mark_now(self):
        self.mark = len(self.all_spoken())

    def wait_spoken(self, what, matches, timeout=30.0):
        """Waits until an utterance since the mark matches; returns it. On timeout fails with
        what Orca said instead."""
        try:
            return wait_for(what, lambda: next((line for line in self.spoken() if matches(line)),
                                               None), timeout)
        except Timeout:
            raise AssertionError(f"Orca did not speak {what}; it said {self.spoken()!r}") from None

    def wait_said(self, *parts, timeout=30.0):
        """Waits until Orca has said every part since the mark, each in an utterance of its
        own or in one together, in any order. Orca answers slowly where it first enters the
        window: it looks through the whole lesson for labels that belong to no control."""
        def heard():
            said = " ".join(self.spoken())
            return all(part in said for part in parts)

        try:
            wait_for(f"Orca to say {parts!r}", heard, timeout)
        except Timeout:
            raise AssertionError(f"Orca did not say {parts!r}; it said {self.spoken()!r}") \
                from None

    def said_besides_keys(self):
        """What Orca said since the mark, without its echo of the keys and without the full stop
        that it adds to an utterance."""
        return [line.strip().removesuffix(".") for line in self.spoken()
                if line.strip().lower() not in KEY_ECHOES and len(line.strip()) > 1]

    def heard_after_command(self, text):
        """Waits until Orca has said text since the mark and then has fallen silent; returns all
        it said meanwhile besides the keys, to check that it said nothing else."""
        try:
            wait_for(f"Orca to say {text!r}", lambda: text in self.said_besides_keys(),
                     ANNOUNCEMENT_SECONDS + 30)
        except Timeout:
            raise AssertionError(f"Orca did not say {text!r}; it said {self.spoken()!r}") \
                from None
        self.wait_idle(quiet=ANNOUNCEMENT_SECONDS)
        return self.said_besides_keys()
