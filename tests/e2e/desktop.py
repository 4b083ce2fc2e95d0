# SPDX-FileCopyrightText: 2026 The Bitlupe developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one test run: an X server (Xvfb) on a free display,
a D-Bus session bus with the accessibility bus, and openbox as window manager.
The program is started as a user starts it, driven with real key and pointer
events (xdotool, XTEST) and read back the way the desktop reads it: window
properties and frames through xprop and xwininfo, names, roles, texts and
focus through AT-SPI.

Every wait polls a condition within a bound. Every process that the run
starts is stopped by its process id; the runner is a child subreaper, so that
the helpers which the buses start themselves come back to it and are stopped
too."""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

PR_SET_CHILD_SUBREAPER = 36


class Timeout(AssertionError):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.02):
    """Polls probe() until it returns a true value, which is returned. On
    timeout raises Timeout naming what was awaited and what was last seen."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        try:
            last = probe()
        except Exception as error:  # the object may not exist yet
            last = error
        else:
            if last:
                return last
        if time.monotonic() >= deadline:
            raise Timeout(f"waited {timeout:g} s for {what}; last seen: {last!r}")
        time.sleep(interval)


def become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def own_children():
    """Process ids whose parent is this process: the ones it started and the
    orphans it has adopted as subreaper."""
    me = os.getpid()
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == me:
            children.append(int(entry))
    return children


def stop_process(process, timeout=5.0):
    """Stops a process started with subprocess: SIGTERM, then SIGKILL when it
    outlives the bound."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout)


def stop_pid(pid, timeout=5.0):
    """Stops one child process by id: SIGTERM, then SIGKILL when it outlives
    the bound; reaps it. Only this pid is waited for, so that no other
    child's exit status is taken away from the code that waits for it."""
    try:
        os.kill(pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            if os.waitpid(pid, os.WNOHANG)[0] == pid:
                return
        except ChildProcessError:  # not ours to reap, or reaped already
            if not os.path.exists(f"/proc/{pid}"):
                return
        time.sleep(0.02)
    try:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    except (ProcessLookupError, ChildProcessError):
        pass


class Session:
    """A private home and runtime directory and a D-Bus session bus with the
    accessibility bus, for the display server and desktop that a subclass
    starts in _start_services()."""

    def __init__(self, accessibility=True):
        self.accessibility = accessibility
        self.processes = []  # (name, Popen) in start order
        self.home = tempfile.mkdtemp(prefix="bitlupe-e2e-")
        runtime = os.path.join(self.home, "run")
        os.mkdir(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        }

    # ---- start and stop ------------------------------------------------------

    def start(self):
        become_subreaper()
        try:
            self._start_services()
        except BaseException:
            self.stop()
            raise
        return self

    def _spawn(self, name, argv, **kwargs):
        log = open(os.path.join(self.home, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", log), stderr=log,
                                   start_new_session=True, **kwargs)
        self.processes.append((name, process))
        return process

    def _read_line(self, fd, what, timeout=10.0):
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Timeout(f"waited {timeout:g} s for {what}; got {data!r}")
            chunk = os.read(fd, 256)
            if not chunk:
                raise AssertionError(f"{what}: the process ended; got {data!r}")
            data += chunk
        return data.decode().strip()

    def _start_buses(self):
        read_end, write_end = os.pipe()
        self._spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                             f"--print-address={write_end}"], pass_fds=[write_end])
        os.close(write_end)
        try:
            address = self._read_line(read_end, "the session bus address")
        finally:
            os.close(read_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        if not self.accessibility:
            return
        self._spawn("atspi", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus on the session bus", lambda: "boolean true" in self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"], check=False))
        # What a screen reader does when it starts: switch accessibility on
        # for every program on the bus.
        self.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                  "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                  "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"])

    def stop(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(5)
        # Helpers that the buses started (the accessibility bus's own
        # daemon, the registry) were adopted by this process.
        for pid in own_children():
            stop_pid(pid)
        self.processes.clear()
        shutil.rmtree(self.home, ignore_errors=True)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # ---- tools -----------------------------------------------------------------

    def run(self, argv, check=True, timeout=10.0):
        result = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed ({result.returncode}): "
                                 f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def log(self, name):
        try:
            with open(os.path.join(self.home, name + ".log"), errors="replace") as f:
                return f.read()
        except OSError:
            return ""


class Desktop(Session):
    """Xvfb + session bus + accessibility bus + openbox, on a screen of the
    given size."""

    qt_platform = "xcb"

    # setxkbmap's arguments for each keyboard layout the tests type on.
    layouts = {"de": ["-layout", "de", "-variant", "nodeadkeys"], "us": ["-layout", "us"]}

    def __init__(self, width, height, accessibility=True, layout="de"):
        super().__init__(accessibility)
        self.width = width
        self.height = height
        self.layout = layout

    def _start_services(self):
        self._start_x()
        self._start_buses()
        self._start_window_manager()

    def _start_x(self):
        read_end, write_end = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{self.width}x{self.height}x24", "-dpi", "96",
                             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end])
        os.close(write_end)
        try:
            number = self._read_line(read_end, "Xvfb to choose a free display")
        finally:
            os.close(read_end)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        # The first key sent through XTEST switches the server's keyboard over to the XTEST
        # device, which announces a new keyboard map; openbox answers by dropping and grabbing
        # its key bindings again, and a key that comes in between (the F4 of a first test's
        # Alt+F4) goes to the window instead. One key before openbox runs makes that switch.
        self.run(["xdotool", "key", "shift"])
        # A German keyboard, as the class room has: umlauts are typed as keys. The key tests
        # run on a US keyboard too, where the plus sign is a shifted key.
        self.run(["setxkbmap", *self.layouts[self.layout]])

    def _start_window_manager(self):
        # Openbox runs this command when its start-up is done, key bindings included; its name
        # on the root window can come earlier. A first test's Alt+F4 was once not taken.
        ready = os.path.join(self.home, "openbox-ready")
        self._spawn("openbox", ["openbox", "--sm-disable", "--startup", f"touch {ready}"])
        wait_for("openbox to finish starting", lambda: os.path.exists(ready))
        wait_for("openbox to manage the screen",
                 lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 check=False))

    # ---- the window manager's view ---------------------------------------------

    def property(self, window, name):
        """The value of a window property as xprop prints it, or None."""
        out = self.run(["xprop", "-id", str(window), name], check=False)
        match = re.match(r"^[^(]+\([^)]*\)(?: = |: )(.*)$", out.strip(), re.S)
        return match.group(1) if match else None

    def title(self, window):
        value = self.property(window, "_NET_WM_NAME")
        return None if value is None else value.strip('"')

    def client_windows(self):
        value = self.property(self.root(), "_NET_CLIENT_LIST")
        if not value or "#" not in value:
            return []
        return [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", value)]

    def root(self):
        out = self.run(["xwininfo", "-root"])
        return int(re.search(r"Window id: (0x[0-9a-f]+)", out).group(1), 16)

    def windows_of(self, pid):
        found = []
        for window in self.client_windows():
            value = self.property(window, "_NET_WM_PID")
            if value is not None and value.strip() == str(pid):
                found.append(window)
        return found

    def active_window(self):
        value = self.property(self.root(), "_NET_ACTIVE_WINDOW")
        match = re.search(r"0x[0-9a-f]+", value or "")
        return int(match.group(0), 16) if match else None

    def frame_extents(self, window):
        value = self.property(window, "_NET_FRAME_EXTENTS")
        return None if value is None else tuple(int(v) for v in value.split(","))

    def client_geometry(self, window):
        """(left, top, width, height) of the client area on the screen."""
        out = self.run(["xwininfo", "-id", str(window)])
        values = {key: int(value) for key, value in re.findall(
            r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", out)}
        return (values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])

    def outer_geometry(self, window):
        """(left, top, width, height) of the window with the frame and caption
        bar that the window manager has put around it (_NET_FRAME_EXTENTS)."""
        x, y, width, height = self.client_geometry(window)
        left, right, top, bottom = self.frame_extents(window) or (0, 0, 0, 0)
        return (x - left, y - top, width + left + right, height + top + bottom)

    # ---- input -------------------------------------------------------------------

    def key(self, *keys):
        """Real key events through XTEST to the window with the input focus."""
        self.run(["xdotool", "key", "--delay", "20", *keys])

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "15", text], timeout=60)

    def click(self, x, y, button=1):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button)])

    def activate(self, window):
        """Asks the window manager to bring the window to the front, as a task bar does."""
        self.run(["xdotool", "windowactivate", str(window)])

    def allowed_actions(self, window):
        """The actions the window manager offers for the window, without their prefix:
        MOVE, CLOSE, MINIMIZE, MAXIMIZE_HORZ ..."""
        value = self.property(window, "_NET_WM_ALLOWED_ACTIONS") or ""
        return set(re.findall(r"_WM_ACTION_(\w+)", value))

    def states(self, window):
        """The window's _NET_WM_STATE without its prefix: MODAL, HIDDEN ..."""
        value = self.property(window, "_NET_WM_STATE") or ""
        return set(re.findall(r"_NET_WM_STATE_(\w+)", value))


class Program:
    """The built program, started on a desktop as a user starts it."""

    def __init__(self, desktop, path, env=None):
        self.desktop = desktop
        full_env = dict(desktop.env, QT_QPA_PLATFORM=desktop.qt_platform)
        full_env.update(env or {})
        self.log_path = os.path.join(desktop.home, f"bitlupe-{time.monotonic_ns()}.log")
        with open(self.log_path, "wb") as log:
            self.process = subprocess.Popen([path], env=full_env, stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=log, cwd=desktop.home)
        self.pid = self.process.pid

    def window_titled(self, title, timeout=15.0):
        """The client window of this program whose title bar reads exactly
        title; fails naming the titles it saw."""
        seen = {}

        def probe():
            if self.process.poll() is not None:
                raise AssertionError(f"the program ended with {self.process.returncode}: "
                                     f"{self.output()}")
            seen.clear()
            for window in self.desktop.windows_of(self.pid):
                seen[hex(window)] = self.desktop.title(window)
                if seen[hex(window)] == title:
                    return window
            return None

        try:
            return wait_for(f"a window titled {title!r}", probe, timeout)
        except Timeout:
            raise AssertionError(f"no window of the program is titled {title!r}; "
                                 f"its windows' titles: {seen}") from None

    def main_window(self, timeout=15.0):
        """The first client window of this program, once the window manager
        manages it."""
        return wait_for("the program's window under the window manager",
                        lambda: self._alive() and self.desktop.windows_of(self.pid), timeout)[0]

    def _alive(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended with {self.process.returncode}: "
                                 f"{self.output()}")
        return True

    def wait_exit(self, timeout=10.0):
        """The exit code, once the program has ended within the bound."""
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program still runs {timeout:g} s later; its windows: "
                                 f"{[self.desktop.title(w) for w in self.desktop.windows_of(self.pid)]}"
                                 ) from None

    def output(self):
        try:
            with open(self.log_path, errors="replace") as log:
                return log.read()[-2000:]
        except OSError:
            return ""

    def stop(self):
        stop_process(self.process)


def main(argv):
    """desktop.py [--screen WIDTHxHEIGHT] [--no-accessibility] -- COMMAND ...
    Runs COMMAND on a private desktop, with DISPLAY and the session bus set,
    and returns its exit code; stops the desktop afterwards."""
    import argparse

    parser = argparse.ArgumentParser(description=main.__doc__)
    parser.add_argument("--screen", default="1920x1080")
    parser.add_argument("--no-accessibility", action="store_true")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv)
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    width, height = (int(v) for v in args.screen.split("x"))
    with Desktop(width, height, accessibility=not args.no_accessibility) as desktop:
        env = dict(os.environ)
        env.update({key: desktop.env[key] for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        env.pop("QT_QPA_PLATFORM", None)
        return subprocess.run(command, env=env).returncode


if __name__ == "__main__":
    import sys

    sys.exit(main(sys.argv[1:]))
