"""The launcher starts the game through a fake `wine`, and the exit window's
links reach a fake `xdg-open`: both record what they were asked."""

import os
import time
from urllib.parse import unquote, urlsplit

from desktop import PROGRAM_TITLE, DesktopTestCase, main, wait_until
from forms import EXIT, LAUNCHER, MAIN_MENU, ExitWindow, Launcher, MainMenu


class LauncherTest(DesktopTestCase):

    def open_launcher(self, desktop, label):
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *label)
        return desktop.wait_window(LAUNCHER)

    def test_each_icon_starts_its_game_in_the_game_folder(self):
        desktop = self.start()
        for name in ("stvoy.exe", "stvoyHM.exe"):
            with open(os.path.join(desktop.game_folder, name), "wb") as executable:
                executable.write(b"MZ")
        launcher = self.open_launcher(desktop, MainMenu.LAUNCH_SINGLE_PLAYER)
        icons = [(Launcher.SINGLE_PLAYER_ICON, "stvoy.exe"),
                 (Launcher.HOLOMATCH_ICON, "stvoyHM.exe")]
        for count, (icon, executable) in enumerate(icons, start=1):
            with self.subTest(executable):
                desktop.click(launcher, *icon, repeat=2)
                calls = wait_until(lambda: len(desktop.recorded("wine")) == count and
                                   desktop.recorded("wine"), what="wine to be started")
                folder, arguments = calls[-1]
                self.assertEqual(os.path.realpath(folder), os.path.realpath(desktop.game_folder))
                self.assertEqual(arguments, [os.path.join(desktop.game_folder, executable)])
                self.assertEqual(desktop.visible_titles(), [LAUNCHER])

        desktop.click(launcher, *Launcher.BACK_TO_MAIN)
        desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])

    def test_a_missing_game_is_reported_and_nothing_starts(self):
        desktop = self.start()
        launcher = self.open_launcher(desktop, MainMenu.LAUNCH_HOLOMATCH)
        desktop.click(launcher, *Launcher.SINGLE_PLAYER_ICON, repeat=2)
        desktop.wait_message(PROGRAM_TITLE).accept()
        self.assertEqual(desktop.recorded("wine"), [])
        self.assertEqual(desktop.visible_titles(), [LAUNCHER])


class LinksTest(DesktopTestCase):

    def test_links_go_to_the_desktops_open_service(self):
        desktop = self.start()
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)

        desktop.click(exit_window, *ExitWindow.WEBSITE)
        desktop.click(exit_window, *ExitWindow.FIRST_MAP)
        desktop.click(exit_window, *ExitWindow.LETTER)
        calls = wait_until(lambda: len(desktop.recorded("xdg-open")) == 3 and
                           desktop.recorded("xdg-open"), what="three links to be opened")
        addresses = [arguments for _, arguments in calls]
        self.assertTrue(addresses[0][0].endswith("/file.index"), addresses[0])
        self.assertIn("/file.info?ID=", addresses[1][0])
        self.assertTrue(addresses[2][0].startswith("mailto:"), addresses[2])
        self.assertRegex(unquote(addresses[2][0]), r"^mailto:[^ @]+@[^ ]+\.example <")
        for (address,) in addresses[:2]:
            self.assertTrue(urlsplit(address).hostname.endswith(".example"), address)
        # Opening a link leaves the exit window up, without a message.
        time.sleep(0.5)
        self.assertEqual(desktop.message_boxes(), [])
        self.assertEqual(desktop.visible_titles(), [EXIT])
        self.assertTrue(desktop.program_running())

    def test_a_link_no_program_takes_is_reported(self):
        desktop = self.start()
        # xdg-open's status when no program is registered for the address.
        desktop.set_exit_status("xdg-open", 3)
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)

        desktop.click(exit_window, *ExitWindow.LETTER)
        desktop.wait_message(PROGRAM_TITLE).accept()
        self.assertEqual(len(desktop.recorded("xdg-open")), 1)
        self.assertEqual(desktop.visible_titles(), [EXIT])

        # The window still answers: "No" goes back to the main menu.
        desktop.click(exit_window, *ExitWindow.NO)
        desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])


if __name__ == "__main__":
    main()
