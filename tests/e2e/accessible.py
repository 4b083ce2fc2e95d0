# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader reads: the program's accessibility tree on the AT-SPI
bus of a test desktop. One process talks to one bus, so connect() is called
once, with the desktop whose bus it is."""

import os

from desktop import Timeout, wait_for

pyatspi = None
Atspi = None
GLib = None

# The object that has the keyboard focus, per process, as the focus events
# tell it: a screen reader follows the focus the same way.
_focus = {}


def connect(desktop):
    global pyatspi, Atspi, GLib
    if pyatspi is not None:
        raise RuntimeError("this process already reads another desktop's accessibility bus")
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
        if name in desktop.env:
            os.environ[name] = desktop.env[name]
    import pyatspi as module
    from gi.repository import Atspi as atspi, GLib as glib
    pyatspi = module
    Atspi = atspi
    GLib = glib
    pyatspi.Registry.registerEventListener(_on_focus_change, "object:state-changed:focused")


def _on_focus_change(event):
    try:
        pid = event.source.get_process_id()
    except Exception:
        return
    if event.detail1:
        _focus[pid] = event.source
    elif _focus.get(pid) == event.source:
        _focus[pid] = None


def pump():
    """Delivers the events that have arrived from the bus."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


class Application:
    """The accessibility tree of one running program."""

    def __init__(self, pid, timeout=15.0):
        def probe():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == pid:
                    return app
            return None

        self.pid = pid
        self.root = wait_for(f"process {pid} on the accessibility bus", probe, timeout)
        # The program renames cells as their bits change: read every value
        # fresh from the program, never from the client's cache.
        self.root.set_cache_mask(Atspi.Cache.NONE)

    def walk(self, start=None, depth=None):
        """Every object below start, depth first in the order of the tree,
        down to depth levels below start when given."""
        stack = [(start or self.root, 0)]
        while stack:
            node, level = stack.pop()
            yield node
            if depth is not None and level >= depth:
                continue
            try:
                count = node.childCount
            except Exception:
                continue
            children = [node.getChildAtIndex(i) for i in range(count)]
            stack.extend((child, level + 1) for child in reversed(children) if child is not None)

    def find(self, name, role=None, start=None, timeout=10.0):
        """The first object with this accessible name (and role), waiting for
        it within the bound."""

        def probe():
            for node in self.walk(start):
                if node.name == name and (role is None or node.getRole() == role):
                    return node
            return None

        return wait_for(f"an accessible object named {name!r}", probe, timeout)

    def names(self, prefix, start=None):
        return [node.name for node in self.walk(start) if node.name.startswith(prefix)]

    def focused(self):
        """The object that has the keyboard focus, or None."""
        pump()
        node = _focus.get(self.pid)
        if node is not None and not node.getState().contains(pyatspi.STATE_FOCUSED):
            return None
        return node

    def focused_name(self):
        node = self.focused()
        return None if node is None else node.name


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def describe(node):
    if node is None:
        return "nothing"
    return f"{node.getRoleName()} {node.name!r}"


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def extents(node):
    """(x, y, width, height) on the screen."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


__all__ = ["Application", "Timeout", "connect", "describe", "extents", "showing", "text_of",
           "wait_for"]
