"""The main menu hides in a real notification area (trayer) and comes back on
the release of a click on its icon."""

import time

from desktop import DesktopTestCase, main
from forms import MAIN_MENU, MainMenu


class TrayTest(DesktopTestCase):

    def test_minimize_to_the_notification_area_and_back(self):
        desktop = self.start(tray=True)
        menu = desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.tray_icons(), [])

        desktop.click(menu, *MainMenu.MINIMIZE)
        desktop.wait_gone(MAIN_MENU)
        desktop.wait_tray_icons(1)
        self.assertEqual(desktop.visible_titles(), [])
        self.assertTrue(desktop.program_running())

        desktop.click_tray_icon(button=1)
        menu = desktop.wait_window(MAIN_MENU)
        desktop.wait_tray_icons(0)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])

        # Minimize again with the access key; still exactly one icon.
        desktop.key(menu, "alt+m")
        desktop.wait_gone(MAIN_MENU)
        self.assertEqual(len(desktop.wait_tray_icons(1)), 1)

        desktop.click_tray_icon(button=3)
        desktop.wait_window(MAIN_MENU)
        desktop.wait_tray_icons(0)
        self.assertTrue(desktop.program_running())

    def test_double_click_on_the_icon_restores_once(self):
        desktop = self.start(tray=True)
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.MINIMIZE)
        desktop.wait_gone(MAIN_MENU)
        icon = desktop.wait_tray_icons(1)[0]
        desktop.click_at(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2, repeat=2)
        desktop.wait_window(MAIN_MENU)
        desktop.wait_tray_icons(0)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])
        self.assertTrue(desktop.program_running())

    def minimize(self, desktop):
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.MINIMIZE)
        desktop.wait_gone(MAIN_MENU)
        icon = desktop.wait_tray_icons(1)[0]
        return icon[0] + icon[2] // 2, icon[1] + icon[3] // 2

    def test_holding_the_button_down_does_nothing_until_it_is_released(self):
        desktop = self.start(tray=True)
        for button in ("1", "3"):
            with self.subTest(button=button):
                x, y = self.minimize(desktop)
                desktop.xdotool("mousemove", "--sync", str(x), str(y))
                desktop.xdotool("mousedown", button)
                time.sleep(1.0)
                self.assertEqual(desktop.visible_titles(), [])
                self.assertEqual(len(desktop.tray_icons()), 1)
                desktop.xdotool("mouseup", button)
                desktop.wait_window(MAIN_MENU)
                desktop.wait_tray_icons(0)
                self.assertEqual(desktop.visible_titles(), [MAIN_MENU])

    def test_a_press_dragged_off_the_icon_is_taken_back(self):
        desktop = self.start(tray=True)
        x, y = self.minimize(desktop)
        desktop.xdotool("mousemove", "--sync", str(x), str(y))
        desktop.xdotool("mousedown", "1")
        desktop.xdotool("mousemove", "--sync", "300", "400")
        desktop.xdotool("mouseup", "1")
        time.sleep(1.0)
        self.assertEqual(desktop.visible_titles(), [])
        self.assertEqual(len(desktop.tray_icons()), 1)
        # The next click on the icon restores as always.
        desktop.click_tray_icon(button=1)
        desktop.wait_window(MAIN_MENU)
        desktop.wait_tray_icons(0)
        self.assertTrue(desktop.program_running())


if __name__ == "__main__":
    main()
