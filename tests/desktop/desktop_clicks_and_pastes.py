"""A double click on a label that handles clicks acts once, and a line pasted
with its line ends stays one line: the real program under Xvfb."""

import time

from desktop import DesktopTestCase, main, script_bytes, wait_until
from forms import (EXIT, INFORMATION, KEY_BIND, MAIN_MENU, OTHER_FEATURES, VIEW_ALL_LINES,
                   ExitWindow, KeyBind, MainMenu, OtherFeatures, ViewAllLines, open_editor)

# "^1 Red" of the colour code legend (Label37).
LEGEND_RED = (2640, 2640, 1095, 255)

SCRIPT_LINES = [b"bind a vstr speed1", b'set speed1 "g_speed 300"'] + [
    b"-- Emty --"] * 22 + [b"// line 25"]


def red_pixels(pixels):
    return sum(1 for r, g, b in pixels if r > 200 and g < 60 and b < 60)


class DoubleClickTest(DesktopTestCase):

    def test_double_click_on_draw_sun_switches_it_on_once(self):
        desktop = self.start(script=script_bytes(SCRIPT_LINES))
        editor = open_editor(desktop, MainMenu.STEP_2, OTHER_FEATURES)
        desktop.click(editor, *OtherFeatures.DRAW_SUN, repeat=2)
        desktop.click(editor, *OtherFeatures.SAVE_SCRIPT)
        desktop.wait_message(INFORMATION).accept()
        lines = list(SCRIPT_LINES)
        lines[15] = b'seta r_drawSun "1"'
        self.assertEqual(desktop.read_script(), script_bytes(lines))

    def test_double_click_on_show_color_codes_shows_the_legend(self):
        desktop = self.start(script=script_bytes(SCRIPT_LINES))
        editor = open_editor(desktop, MainMenu.STEP_1, KEY_BIND)
        self.assertEqual(red_pixels(desktop.pixels(editor, *LEGEND_RED)), 0)
        desktop.click(editor, *KeyBind.SHOW_COLOR_CODES, repeat=2)
        wait_until(lambda: red_pixels(desktop.pixels(editor, *LEGEND_RED)) > 0,
                   what="the legend to show")
        # Still shown once the double click has long ended.
        time.sleep(0.5)
        self.assertGreater(red_pixels(desktop.pixels(editor, *LEGEND_RED)), 0)

    def test_double_click_on_a_link_opens_it_once(self):
        desktop = self.start()
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)
        desktop.click(exit_window, *ExitWindow.WEBSITE, repeat=2)
        wait_until(lambda: desktop.recorded("xdg-open"), what="the link to be opened")
        time.sleep(1.0)
        self.assertEqual(len(desktop.recorded("xdg-open")), 1)
        self.assertEqual(desktop.visible_titles(), [EXIT])


class PasteTest(DesktopTestCase):

    def test_a_pasted_line_end_never_splits_a_slot(self):
        desktop = self.start(script=script_bytes(SCRIPT_LINES))
        editor = open_editor(desktop, MainMenu.STEP_3, VIEW_ALL_LINES)

        desktop.paste_into_field(editor, ViewAllLines.slot(17), "first part\nsecond part\r\n")
        self.assertEqual(desktop.field_text(editor, ViewAllLines.slot(17)),
                         "first part second part")
        desktop.click(editor, *ViewAllLines.SAVE_SCRIPT)
        desktop.wait_message(INFORMATION).accept()
        lines = list(SCRIPT_LINES)
        lines[16] = b"first part second part"
        self.assertEqual(desktop.read_script(), script_bytes(lines))

        # The saved script loads back as the same 25 slots, without a notice.
        desktop.click(editor, *ViewAllLines.LOAD_SCRIPT)
        desktop.wait_message(INFORMATION).accept()
        self.assertEqual(desktop.message_boxes(), [])
        self.assertEqual(desktop.field_text(editor, ViewAllLines.slot(18)), "-- Emty --")


if __name__ == "__main__":
    main()
