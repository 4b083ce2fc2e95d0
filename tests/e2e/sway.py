# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private Wayland desktop for one test run: sway on its headless backend,
with the session and accessibility bus of desktop.Session. The program runs
as a native Wayland client; keys reach it through the virtual-keyboard
protocol (wtype), and windows are read the way a task bar reads them, from
sway's tree over its IPC socket (swaymsg): title, app_id and the frame that
sway draws around the client.

Sway refuses to run as root, so the run must be started as an ordinary
user (bitlupe_e2e.py drops root with setpriv)."""

import glob
import json
import os

from desktop import Session, wait_for

# Sway's defaults, written out so that the frame is known to the tests: a
# title bar of 25 pixels with this font and borders of 2.
CONFIG = """\
xwayland disable
output * resolution {width}x{height} scale 1
font pango:monospace 10
default_border normal 2
default_floating_border normal 2
for_window [app_id=".*"] floating enable
"""


class SwayDesktop(Session):
    """sway (headless, pixman) + session bus + accessibility bus, with one
    output of the given size on which every window floats, as it does on a
    desktop."""

    qt_platform = "wayland"

    def __init__(self, width, height, accessibility=True):
        super().__init__(accessibility)
        self.width = width
        self.height = height

    def _start_services(self):
        self._start_buses()
        self._start_compositor()

    def _start_compositor(self):
        if os.geteuid() == 0:
            raise AssertionError("sway does not run as root; start the run as another user")
        config = os.path.join(self.home, "sway.config")
        with open(config, "w") as f:
            f.write(CONFIG.format(width=self.width, height=self.height))
        self.env.update(WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                        WLR_LIBINPUT_NO_DEVICES="1")
        sway = self._spawn("sway", ["sway", "--config", config])
        runtime = self.env["XDG_RUNTIME_DIR"]
        self.env["SWAYSOCK"] = os.path.join(runtime, f"sway-ipc.{os.getuid()}.{sway.pid}.sock")

        def sockets():
            if sway.poll() is not None:
                raise AssertionError(f"sway ended with {sway.returncode}: {self.log('sway')}")
            displays = [p for p in glob.glob(os.path.join(runtime, "wayland-*"))
                        if not p.endswith(".lock")]
            return os.path.exists(self.env["SWAYSOCK"]) and displays

        try:
            display = wait_for("sway's Wayland and IPC sockets", sockets)[0]
        except AssertionError:
            raise AssertionError(f"sway did not start: {self.log('sway')[-2000:]}") from None
        self.env["WAYLAND_DISPLAY"] = os.path.basename(display)
        wait_for("sway to answer on its IPC socket",
                 lambda: '"HEADLESS' in self.run(["swaymsg", "-r", "-t", "get_outputs"],
                                                 check=False))
        # The headless seat has no keyboard of its own. With only the virtual
        # keyboard of each wtype call, the seat lost its keyboard whenever a call
        # ended, the window lost the keyboard focus right after the last key, and
        # the next call's first key or a shortcut such as Alt+W was lost now and
        # then. A virtual keyboard that stays for the whole run keeps the focus.
        self._spawn("keyboard", ["wtype", "-s", str(2**31 - 1)])
        wait_for("a keyboard on sway's seat",
                 lambda: '"keyboard"' in self.run(["swaymsg", "-r", "-t", "get_inputs"]))

    # ---- sway's view ---------------------------------------------------------------

    def views(self):
        """Every window sway manages, tiled or floating, as its tree nodes."""
        found = []
        stack = [json.loads(self.run(["swaymsg", "-r", "-t", "get_tree"]))]
        while stack:
            node = stack.pop()
            if node.get("pid"):
                found.append(node)
            stack.extend(node.get("nodes", []) + node.get("floating_nodes", []))
        return found

    def view(self, window):
        for node in self.views():
            if node["id"] == window:
                return node
        raise AssertionError(f"sway manages no window {window}")

    def windows_of(self, pid):
        return [node["id"] for node in self.views() if node["pid"] == pid]

    def title(self, window):
        return self.view(window)["name"]

    def app_id(self, window):
        return self.view(window)["app_id"]

    def active_window(self):
        focused = [node["id"] for node in self.views() if node["focused"]]
        return focused[0] if focused else None

    def outer_geometry(self, window):
        """(left, top, width, height) of the window with the title bar and
        borders that sway draws: its rectangle holds the client and the
        borders, the title bar (deco_rect) stands above it."""
        node = self.view(window)
        rect, title_bar = node["rect"], node["deco_rect"]
        return (rect["x"], rect["y"] - title_bar["height"], rect["width"],
                rect["height"] + title_bar["height"])

    def client_size(self, window):
        rect = self.view(window)["window_rect"]
        return (rect["width"], rect["height"])

    # ---- input and output ----------------------------------------------------------

    def key(self, *keys):
        """Keys in xdotool's notation ("ctrl+a", "Return"), pressed through
        one virtual keyboard: modifiers as its modifier state."""
        argv = []
        for key in keys:
            *modifiers, name = key.split("+")
            for modifier in modifiers:
                argv += ["-M", modifier]
            argv += ["-k", name]
            for modifier in reversed(modifiers):
                argv += ["-m", modifier]
        self._wtype(argv)

    def type(self, text):
        self._wtype(["-d", "15", "--", text])

    def _wtype(self, argv):
        self.run(["wtype", *argv], timeout=60)

    def screenshot(self, path):
        self.run(["grim", path])
