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
  bitlupe_e2e.py PROGRAM orca [TEST_NAME_PATTERN ...]
  bitlupe_e2e.py PROGRAM orca-practice [TEST_NAME_PATTERN ...]"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import desktop_test
import screen_reader
import wayland_suite
from colours_suite import colour_scheme_case
from fit_suite import screen_fit_case
from keys_suite import keys_case
from lesson_suite import Lesson
from orca_practice_suite import PracticeHeard
from orca_suite import ScreenReader
from practice_parts_suite import practice_case
from wayland_suite import WaylandLesson

NOBODY = 65534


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
    bitlupe_e2e.py PROGRAM orca [TEST_NAME_PATTERN ...]
    bitlupe_e2e.py PROGRAM orca-practice [TEST_NAME_PATTERN ...]"""
    desktop_test.PROGRAM, suite, *rest = argv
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
    elif suite in ("orca", "orca-practice"):
        if not screen_reader.installed():
            print("skipped: Orca is not installed (Debian package orca)", file=sys.stderr)
            return 77
        case = ScreenReader if suite == "orca" else PracticeHeard
        loader.testNamePatterns = [f"*{pattern}*" for pattern in rest] or None
    elif suite == "wayland":
        if os.geteuid() == 0:
            return run_unprivileged(argv)
        wayland_suite.DESKTOP_ENTRY, *rest = rest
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
