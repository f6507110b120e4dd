"""Drives the real program in an X server of its own (Xvfb), as a person would.

A Desktop gives each test a fresh Xvfb, a temporary home and Wine prefix that
hold the game's BaseEF folder, fake `xdg-open` and `wine` commands first in
PATH that record what they were asked, and optionally `trayer` as the
notification area. Windows are found by their titles, controls by their
designed places in twips (15 twips a pixel), and field texts are read through
the clipboard (Ctrl+A, Ctrl+C in the field).

Only the Python standard library and the command-line tools Xvfb, xdotool,
xprop, xclip and trayer are used.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

TWIPS_PER_PIXEL = 15
DEFAULT_TIMEOUT = 10.0
POLL_INTERVAL = 0.02

PROGRAM_TITLE = "Elite Force Zorvandel 1.0"
GAME_FOLDER = "drive_c/Program Files/Raven/Star Trek Voyager Elite Force"
DEFAULT_SCRIPT_PATH = (
    "C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\autoexec.cfg"
)

PRESS_A_KEY_TITLE = "Press a Key"
# A point off every window, where the pointer shows no tooltip.
AWAY = (1020, 760)

REQUIRED_TOOLS = ("Xvfb", "xdotool", "xprop", "xclip")

# The recorders put one line per call: the working folder, then the arguments,
# separated by NUL characters.
RECORDER = """#!/bin/sh
{ printf '%s' "$PWD"; for a in "$@"; do printf '\\0%s' "$a"; done; printf '\\n'; } >> '{log}'
exit {status}
"""


class DesktopError(AssertionError):
    pass


def _die_with_test():
    """Runs in each child before it starts: ends the child when the test
    process dies, even by a kill that leaves it no time to clean up."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None, use_errno=True).prctl(pr_set_pdeathsig, signal.SIGTERM)


def twips_rect(left, top, width, height):
    """A control's designed place in pixels within its window's client area."""
    return (
        left // TWIPS_PER_PIXEL,
        top // TWIPS_PER_PIXEL,
        width // TWIPS_PER_PIXEL,
        height // TWIPS_PER_PIXEL,
    )


def control_centre(window_geometry, left, top, width, height):
    """Screen point at the middle of a control given in twips."""
    wx, wy, _, _ = window_geometry
    x, y, w, h = twips_rect(left, top, width, height)
    return wx + x + w // 2, wy + y + h // 2


def script_bytes(lines):
    """The script as the program writes it: every line ended by CR LF."""
    return b"".join(line + b"\r\n" for line in lines)


def title_pattern(title):
    """An anchored POSIX extended regular expression matching title exactly."""
    escaped = re.sub(r"([\\.^$*+?()\[\]{}|])", r"\\\1", title)
    return "^" + escaped + "$"


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="condition"):
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise DesktopError("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(POLL_INTERVAL)


class Desktop:
    """One X server with one program in it; use it as a context manager."""

    def __init__(self, program, tray=False, screen="1024x768x24"):
        missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
        if tray and shutil.which("trayer") is None:
            missing.append("trayer")
        if missing:
            raise DesktopError("missing tools (run scripts/setup): " + ", ".join(missing))
        self.program_path = os.path.abspath(program)
        self.want_tray = tray
        self.screen = screen
        self.root = None
        self.xvfb = None
        self.tray = None
        self.program = None
        self.helpers = []
        self.display = None

    # ----- lifetime ---------------------------------------------------------

    def __enter__(self):
        try:
            self._make_folders()
            self._start_xvfb()
            if self.want_tray:
                self._start_tray()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        for process in [self.program] + self.helpers + [self.tray]:
            _end(process)
        _end(self.xvfb)
        if self.root is not None:
            log = self.program_log()
            if log.strip():
                sys.stderr.write("--- program output ---\n" + log[-4000:] + "\n")
            shutil.rmtree(self.root, ignore_errors=True)
            self.root = None

    def _make_folders(self):
        self.root = tempfile.mkdtemp(prefix="zorvandel-desktop-")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "runtime")
        self.prefix = os.path.join(self.home, ".wine")
        self.bin = os.path.join(self.root, "bin")
        self.records = os.path.join(self.root, "records")
        for folder in (self.home, self.bin, self.records, self.base_ef):
            os.makedirs(folder, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        for command in ("xdg-open", "wine"):
            self.set_exit_status(command, 0)

    def set_exit_status(self, command, status):
        """Makes the fake command end with status from its next call on; it
        still records the call."""
        path = os.path.join(self.bin, command)
        with open(path + ".new", "w", encoding="utf-8") as script:
            script.write(RECORDER.replace("{log}", self._record_path(command))
                         .replace("{status}", str(status)))
        os.chmod(path + ".new", 0o755)
        os.replace(path + ".new", path)

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_test)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not number.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
            if not ready:
                os.close(read_end)
                raise DesktopError("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                os.close(read_end)
                raise DesktopError("Xvfb ended at start")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def _start_tray(self):
        self.tray = subprocess.Popen(
            ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
             "--height", "32", "--SetDockType", "false", "--SetPartialStrut", "false"],
            env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True, preexec_fn=_die_with_test)
        self.tray_panel = self.wait_window("panel", kind=None)

    # ----- environment ------------------------------------------------------

    @property
    def base_ef(self):
        return os.path.join(self.prefix, GAME_FOLDER, "BaseEF")

    @property
    def game_folder(self):
        return os.path.join(self.prefix, GAME_FOLDER)

    @property
    def script_path(self):
        return os.path.join(self.base_ef, "autoexec.cfg")

    def env(self):
        env = {
            key: value for key, value in os.environ.items()
            if not key.startswith(("QT_", "DBUS_", "XDG_", "WAYLAND_"))
        }
        env.update({
            "DISPLAY": self.display or "",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "WINEPREFIX": self.prefix,
            "PATH": self.bin + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "xcb",
            # No session bus: the notification-area icon uses the X tray protocol.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "LC_ALL": "C.UTF-8",
        })
        return env

    def write_script(self, data):
        with open(self.script_path, "wb") as script:
            script.write(data)

    def script_exists(self):
        return os.path.exists(self.script_path)

    def read_script(self):
        with open(self.script_path, "rb") as script:
            return script.read()

    def recorded(self, command):
        """Each call of a fake command: (working folder, [arguments])."""
        path = self._record_path(command)
        if not os.path.exists(path):
            return []
        calls = []
        with open(path, "r", encoding="utf-8", errors="replace") as log:
            for line in log:
                parts = line.rstrip("\n").split("\0")
                calls.append((parts[0], parts[1:]))
        return calls

    def _record_path(self, command):
        return os.path.join(self.records, command + ".log")

    def program_log(self):
        path = os.path.join(self.root, "program.log") if self.root else None
        if path is None or not os.path.exists(path):
            return ""
        with open(path, "r", encoding="utf-8", errors="replace") as log:
            return log.read()

    # ----- the program ------------------------------------------------------

    def start_program(self):
        log = open(os.path.join(self.root, "program.log"), "ab")
        self.program = subprocess.Popen(
            [self.program_path], env=self.env(), cwd=self.home, stdout=log,
            stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, start_new_session=True,
            preexec_fn=_die_with_test)
        log.close()
        return self.program

    def program_running(self):
        return self.program is not None and self.program.poll() is None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            return self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise DesktopError("the program did not end within %.1f s" % timeout)

    # ----- X commands -------------------------------------------------------

    def run(self, *args, check=True, timeout=DEFAULT_TIMEOUT):
        completed = subprocess.run(
            list(args), env=self.env(), stdout=subprocess.PIPE,
            stderr=subprocess.PIPE, timeout=timeout)
        if check and completed.returncode != 0:
            raise DesktopError("%s failed: %s" % (" ".join(args), completed.stderr.decode()))
        return completed.stdout.decode("utf-8", errors="replace")

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check)

    def windows(self, title, kind="normal"):
        """Visible windows whose title is exactly title; kind 'normal' for the
        program's windows, 'dialog' for message boxes, None for any."""
        out = self.xdotool("search", "--onlyvisible", "--name", title_pattern(title),
                           check=False)
        found = [int(line) for line in out.split()]
        # The search ignores case; titles are compared exactly here.
        found = [w for w in found if self.window_title(w) == title]
        if kind is not None:
            found = [w for w in found if self.window_kind(w) == kind]
        return found

    def window_title(self, window):
        return self.xdotool("getwindowname", str(window), check=False).rstrip("\n")

    def window_kind(self, window):
        out = self.run("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", check=False)
        if "_NET_WM_WINDOW_TYPE_DIALOG" in out:
            return "dialog"
        return "normal"

    def wait_window(self, title, kind="normal", timeout=DEFAULT_TIMEOUT):
        def find():
            found = self.windows(title, kind)
            return found[0] if len(found) == 1 else None
        return wait_until(find, timeout, "window '%s'" % title)

    def wait_gone(self, title, kind="normal", timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: not self.windows(title, kind), timeout,
                   "window '%s' to go" % title)

    def visible_titles(self):
        """Titles of the program's visible top-level windows."""
        out = self.xdotool("search", "--maxdepth", "1", "--onlyvisible", "--classname",
                           "zorvandel", check=False)
        return sorted(self.window_title(int(w)) for w in out.split())

    def geometry(self, window):
        out = self.xdotool("getwindowgeometry", "--shell", str(window))
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return (int(values["X"]), int(values["Y"]), int(values["WIDTH"]),
                int(values["HEIGHT"]))

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", str(window))

    # ----- the mouse and the keyboard ---------------------------------------

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"])

    def click_at(self, x, y, button=1, repeat=1):
        # A synced move to where the pointer already is would wait forever.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))
        self.xdotool("click", "--repeat", str(repeat), "--delay", "60", str(button))

    def click(self, window, left, top, width, height, button=1, repeat=1):
        """Clicks the middle of a control given by its designed place in twips."""
        x, y = control_centre(self.geometry(window), left, top, width, height)
        self.click_at(x, y, button, repeat)

    def key(self, window, *keys):
        self.focus(window)
        self.xdotool("key", "--clearmodifiers", "--delay", "30", *keys)

    def type_text(self, window, text):
        self.focus(window)
        self.xdotool("type", "--clearmodifiers", "--delay", "10", text)

    def replace_field_text(self, window, rect, text):
        """Clicks a field, selects all of it and types text over it."""
        self.click(window, *rect)
        self.key(window, "ctrl+a")
        if text:
            self.type_text(window, text)
        else:
            self.key(window, "BackSpace")

    def field_text(self, window, rect):
        """The text of a field, copied out through the clipboard."""
        self.click(window, *rect)
        return self.copy(window, "ctrl+a", "ctrl+c")

    def tooltips(self):
        """The program's visible tooltip windows."""
        out = self.xdotool("search", "--onlyvisible", "--classname", "zorvandel", check=False)
        found = []
        for window in (int(w) for w in out.split()):
            kind = self.run("xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", check=False)
            if "_NET_WM_WINDOW_TYPE_TOOLTIP" in kind:
                found.append(window)
        return found

    def hover(self, window, x, y):
        """Rests the pointer on a point of a window (x, y within it) until a
        tooltip shows; returns the tooltip's window."""
        self.xdotool("mousemove", "--sync", str(AWAY[0]), str(AWAY[1]))
        wait_until(lambda: not self.tooltips(), 5.0, "earlier tooltips to go")
        wx, wy, _, _ = self.geometry(window)
        self.xdotool("mousemove", "--sync", str(wx + x), str(wy + y))
        return wait_until(self.tooltips, 5.0, "a tooltip")[0]

    def open_press_a_key(self, window, rect):
        """Opens the "Press a Key..." prompt from a key field's context menu."""
        self.click(window, *rect, button=3)
        # The entry is the menu's last; the menu holds the keyboard.
        self.xdotool("key", "Up", "Return")
        return self.wait_window(PRESS_A_KEY_TITLE, kind="dialog")

    # ----- the clipboard and message boxes ----------------------------------

    def copy(self, window, *keys):
        """Presses keys that copy into the clipboard and returns what arrived."""
        sentinel = "\x01zorvandel-%d\x01" % time.monotonic_ns()
        holder = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self.env(),
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.helpers.append(holder)
        holder.stdin.write(sentinel.encode())
        holder.stdin.close()
        wait_until(lambda: self._clipboard() == sentinel, 5.0, "the clipboard to be ours")
        self.key(window, *keys)
        text = wait_until(
            lambda: (lambda t: t if t is not None and t != sentinel else None)(
                self._clipboard()),
            5.0, "the program to copy")
        _end(holder)
        self.helpers.remove(holder)
        return text

    def paste_into_field(self, window, rect, text):
        """Puts text in the clipboard, then clicks a field, selects all of it
        and pastes over it with Ctrl+V."""
        holder = subprocess.Popen(
            ["xclip", "-quiet", "-selection", "clipboard", "-i"], env=self.env(),
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.helpers.append(holder)
        holder.stdin.write(text.encode())
        holder.stdin.close()
        try:
            wait_until(lambda: self._clipboard() == text, 5.0, "the clipboard to hold the text")
            self.click(window, *rect)
            self.key(window, "ctrl+a", "ctrl+v")
        finally:
            _end(holder)
            self.helpers.remove(holder)

    def _clipboard(self):
        try:
            completed = subprocess.run(
                ["xclip", "-o", "-selection", "clipboard"], env=self.env(),
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=3)
        except subprocess.TimeoutExpired:
            return None
        if completed.returncode != 0:
            return None
        return completed.stdout.decode("utf-8", errors="replace")

    def wait_message(self, title, timeout=DEFAULT_TIMEOUT):
        return MessageBox(self, self.wait_window(title, kind="dialog", timeout=timeout), title)

    def message_boxes(self):
        """The program's visible message boxes."""
        out = self.xdotool("search", "--maxdepth", "1", "--onlyvisible", "--classname",
                           "zorvandel", check=False)
        return [int(w) for w in out.split() if self.window_kind(int(w)) == "dialog"]

    # ----- the notification area -------------------------------------------

    def tray_icons(self):
        """The program's icons in the notification area, each as its screen
        rectangle (x, y, width, height)."""
        tree = self.run("xwininfo", "-tree", "-id", str(self.tray_panel))
        icons = []
        for line in tree.splitlines():
            if '("zorvandel"' not in line:
                continue
            match = re.search(r"(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$", line)
            if match:
                w, h, x, y = (int(g) for g in match.groups())
                icons.append((x, y, w, h))
        return icons

    def wait_tray_icons(self, count, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: len(self.tray_icons()) == count, timeout,
                   "%d icon(s) in the notification area" % count)
        return self.tray_icons()

    def click_tray_icon(self, button=1):
        icons = self.tray_icons()
        if len(icons) != 1:
            raise DesktopError("expected one icon in the notification area, found %d" % len(icons))
        x, y, w, h = icons[0]
        self.click_at(x + w // 2, y + h // 2, button)

    # ----- pictures ---------------------------------------------------------

    def pixels(self, window, left, top, width, height):
        """The (red, green, blue) pixels of a control's designed place in
        twips, as the window shows it now, row by row."""
        x, y, w, h = twips_rect(left, top, width, height)
        completed = subprocess.run(
            ["import", "-window", str(window), "-crop", "%dx%d+%d+%d" % (w, h, x, y),
             "+repage", "-depth", "8", "rgb:-"],
            env=self.env(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)
        if completed.returncode != 0:
            raise DesktopError("import failed: " + completed.stderr.decode())
        data = completed.stdout
        return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]

    def screenshot(self, window, path):
        self.run("import", "-window", str(window), path, timeout=30)

    def screenshot_area(self, x, y, width, height, path):
        """A part of the screen, with whatever windows lie over it (tooltips,
        menus, dialogs)."""
        self.run("import", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                 "+repage", path, timeout=30)

    def colours(self, window, rect):
        """The colours in a control's designed place, as RRGGBB texts."""
        x, y, w, h = twips_rect(*rect)
        path = os.path.join(self.root, "colours.png")
        self.run("import", "-window", str(window), "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                 "+repage", path, timeout=30)
        out = self.run("convert", path, "-unique-colors", "-depth", "8", "txt:-", timeout=30)
        return set(re.findall(r"#([0-9A-F]{6})", out))

    def pixel(self, window, x, y):
        """The colour of one pixel of a window's client area, as an RRGGBB text."""
        out = self.run("import", "-window", str(window), "-crop", "1x1+%d+%d" % (x, y),
                       "+repage", "-depth", "8", "txt:-", timeout=30)
        return re.search(r"#([0-9A-F]{6})", out).group(1)


class MessageBox:
    """A message box on screen. Qt copies a message box's text with Ctrl+C only
    on Windows, so its text stays with the widget tests; here it is found by
    its title and closed with Enter, as a person would."""

    def __init__(self, desktop, window, title):
        self.desktop = desktop
        self.window = window
        self.title = title

    def accept(self, key="Return"):
        self.desktop.key(self.window, key)
        wait_until(lambda: self.window not in self.desktop.windows(self.title, "dialog"),
                   DEFAULT_TIMEOUT, "message box '%s' to close" % self.title)


def _end(process):
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except (ProcessLookupError, PermissionError):
        process.terminate()
    try:
        process.wait(3)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except (ProcessLookupError, PermissionError):
            process.kill()
        process.wait(3)


class DesktopTestCase(unittest.TestCase):
    """A test that gets a fresh desktop with the program path from the command
    line; run a test file with main()."""

    program = None

    def start(self, tray=False, script=None):
        """A new desktop with the program running on it; script, when given,
        is written as the player's autoexec.cfg first."""
        desktop = Desktop(self.program, tray=tray)
        desktop.__enter__()
        self.addCleanup(desktop.close)
        if script is not None:
            desktop.write_script(script)
        desktop.start_program()
        return desktop

    def accept_message(self, desktop, title):
        """Waits for a message box with that title and presses Enter on it."""
        desktop.wait_message(title).accept()


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: %s PATH_TO_PROGRAM [unittest arguments]" % sys.argv[0])
    DesktopTestCase.program = sys.argv.pop(1)
    unittest.main(verbosity=2)
