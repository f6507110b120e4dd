"""Keys pressed the moment the main menu is mapped, before the program has had
time to do anything else: Enter and Space press the focused "&Exit program",
each access key does what its button does, and Tab moves along the tab order.

The keys are faked through the XTEST extension from the same connection that
hears the map, so they reach the X server right behind it."""

import ctypes
import ctypes.util
import time
import unittest

from desktop import DEFAULT_TIMEOUT, PROGRAM_TITLE, DesktopError, DesktopTestCase, main, \
    wait_until
from forms import BLANK_SCRIPT_TITLE, MAIN_MENU, REMINDER

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
REVERT_TO_PARENT = 2
XEVENT_BYTES = 192
MAP_EVENT_WINDOW_OFFSET = 40  # type, serial, send_event, display, event, window
# The keys race the program's first steps; each case runs a few times so that
# some keys come before the program is done with them.
ROUNDS = 3


def _load(name):
    path = ctypes.util.find_library(name)
    if path is None:
        raise unittest.SkipTest("lib%s is missing" % name)
    return ctypes.CDLL(path)


class FirstMapKeys:
    """Watches the server for the program's window to be mapped and then
    presses keys into it at once."""

    def __init__(self, display):
        self.xlib = _load("X11")
        self.xtst = _load("Xtst")
        self.xlib.XOpenDisplay.restype = ctypes.c_void_p
        self.xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        self.xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.xlib.XPending.argtypes = [ctypes.c_void_p]
        self.xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.xlib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                         ctypes.POINTER(ctypes.c_char_p)]
        self.xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                             ctypes.c_ulong]
        self.xlib.XStringToKeysym.restype = ctypes.c_ulong
        self.xlib.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.xlib.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.xlib.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xlib.XFlush.argtypes = [ctypes.c_void_p]
        self.xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.xlib.XOpenDisplay(display.encode())
        if not self.display:
            raise DesktopError("cannot open display " + display)
        root = self.xlib.XDefaultRootWindow(self.display)
        self.xlib.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.xlib.XSync(self.display, 0)

    def close(self):
        self.xlib.XCloseDisplay(self.display)

    def _title(self, window):
        name = ctypes.c_char_p()
        if self.xlib.XFetchName(self.display, window, ctypes.byref(name)) and name.value:
            return name.value.decode("utf-8", errors="replace")
        return ""

    def wait_map(self, title):
        event = ctypes.create_string_buffer(XEVENT_BYTES)
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while time.monotonic() < deadline:
            if self.xlib.XPending(self.display) == 0:
                time.sleep(0.0005)
                continue
            self.xlib.XNextEvent(self.display, event)
            if ctypes.c_int.from_buffer(event).value != MAP_NOTIFY:
                continue
            window = ctypes.c_ulong.from_buffer(event, MAP_EVENT_WINDOW_OFFSET).value
            if self._title(window) == title:
                return window
        raise DesktopError("window '%s' was not mapped" % title)

    def press(self, window, chords):
        """Gives the window the keyboard and presses each chord, such as
        "alt+e" or "Return", in one burst."""
        self.xlib.XSetInputFocus(self.display, window, REVERT_TO_PARENT, 0)
        for chord in chords:
            codes = [self.xlib.XKeysymToKeycode(
                self.display, self.xlib.XStringToKeysym(self._keysym(name).encode()))
                for name in chord.split("+")]
            for code in codes:
                self.xtst.XTestFakeKeyEvent(self.display, code, 1, 0)
            for code in reversed(codes):
                self.xtst.XTestFakeKeyEvent(self.display, code, 0, 0)
        self.xlib.XFlush(self.display)

    @staticmethod
    def _keysym(name):
        return {"alt": "Alt_L", "shift": "Shift_L"}.get(name, name)


class FirstKeysTest(DesktopTestCase):

    def start_and_press(self, chords, tray=False):
        desktop = self.start_watched(tray)
        keys = FirstMapKeys(desktop.display)
        self.addCleanup(keys.close)
        desktop.start_program()
        window = keys.wait_map(PROGRAM_TITLE)
        keys.press(window, chords)
        return desktop

    def start_watched(self, tray):
        from desktop import Desktop
        desktop = Desktop(self.program, tray=tray)
        desktop.__enter__()
        self.addCleanup(desktop.close)
        return desktop

    def test_enter_space_and_alt_e_end_the_program(self):
        for chords in (["Return"], ["space"], ["alt+e"]) * ROUNDS:
            with self.subTest(chords[0]):
                desktop = self.start_and_press(chords)
                self.assertEqual(desktop.wait_exit(), 0)

    def test_access_keys_open_the_reminders(self):
        for chord in ("alt+k", "alt+o", "alt+v") * ROUNDS:
            with self.subTest(chord):
                desktop = self.start_and_press([chord])
                desktop.wait_window(REMINDER)
                wait_until(lambda: desktop.visible_titles() == [REMINDER],
                           what="the reminder alone on screen")

    def test_alt_b_writes_the_blank_script(self):
        for _ in range(ROUNDS):
            desktop = self.start_and_press(["alt+b"])
            desktop.wait_message(BLANK_SCRIPT_TITLE).accept()
            desktop.wait_message(BLANK_SCRIPT_TITLE).accept()
            self.assertEqual(desktop.read_script(), b"-- Emty --\r\n" * 25)

    def test_alt_m_and_tab_then_enter_hide_in_the_notification_area(self):
        for chords in (["alt+m"], ["Tab", "Return"]) * ROUNDS:
            with self.subTest(" ".join(chords)):
                desktop = self.start_and_press(chords, tray=True)
                desktop.wait_tray_icons(1)
                wait_until(lambda: not desktop.windows(MAIN_MENU),
                           what="the main menu to hide")
                self.assertTrue(desktop.program_running())


if __name__ == "__main__":
    main()
