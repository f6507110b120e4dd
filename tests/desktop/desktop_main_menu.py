"""The main menu of the real program: start, the blank script, the reminders
and both ways to end the program."""

from desktop import DesktopTestCase, main
from forms import (BLANK_SCRIPT_TITLE, EXIT, MAIN_MENU, REMINDER, ExitWindow, MainMenu,
                   Reminder)

BLANK_SCRIPT = b"-- Emty --\r\n" * 25
PLAYER_SCRIPT = b"".join(b"bind k%d say line %d\r\n" % (n, n) for n in range(1, 26))


class MainMenuTest(DesktopTestCase):

    def test_start_shows_the_main_menu_alone_and_enter_ends_the_program(self):
        desktop = self.start()
        menu = desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.geometry(menu)[2:], (250, 300))
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])
        # The focus rests on the unseen "&Exit program" button.
        desktop.key(menu, "Return")
        self.assertEqual(desktop.wait_exit(), 0)

    def test_blank_script_replaces_the_players_script(self):
        ways = [
            ("Alt+B", lambda desktop, menu: desktop.key(menu, "alt+b")),
            ("Blank Script Generator", lambda desktop, menu: desktop.click(
                menu, *MainMenu.BLANK_SCRIPT)),
        ]
        desktop = self.start(script=PLAYER_SCRIPT)
        menu = desktop.wait_window(MAIN_MENU)
        for name, run in ways:
            with self.subTest(name):
                desktop.write_script(PLAYER_SCRIPT)
                run(desktop, menu)
                notice = desktop.wait_message(BLANK_SCRIPT_TITLE)
                # The file is written only once the notice is closed.
                self.assertEqual(desktop.read_script(), PLAYER_SCRIPT)
                notice.accept()
                result = desktop.wait_message(BLANK_SCRIPT_TITLE)
                self.assertNotEqual(result.window, notice.window)
                self.assertEqual(desktop.read_script(), BLANK_SCRIPT)
                result.accept()
                self.assertEqual(desktop.visible_titles(), [MAIN_MENU])

    def test_blank_script_from_a_reminder_where_none_was(self):
        desktop = self.start()
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.STEP_1)
        reminder = desktop.wait_window(REMINDER)
        desktop.click(reminder, *Reminder.GENERATE_BLANK)
        desktop.wait_message(BLANK_SCRIPT_TITLE).accept()
        desktop.wait_message(BLANK_SCRIPT_TITLE).accept()
        self.assertEqual(desktop.read_script(), BLANK_SCRIPT)
        self.assertEqual(len(desktop.read_script()), 300)
        self.assertEqual(desktop.visible_titles(), [REMINDER])

    def test_each_reminder_and_back_to_main(self):
        steps = [
            ("step 1", MainMenu.STEP_1, 176),
            ("step 2", MainMenu.STEP_2, 176),
            ("step 3", MainMenu.STEP_3, 175),
        ]
        desktop = self.start(script=PLAYER_SCRIPT)
        menu = desktop.wait_window(MAIN_MENU)
        for name, label, height in steps:
            with self.subTest(name):
                desktop.click(menu, *label)
                reminder = desktop.wait_window(REMINDER)
                self.assertEqual(desktop.geometry(reminder)[2:], (320, height))
                self.assertEqual(desktop.visible_titles(), [REMINDER])
                desktop.click(reminder, *Reminder.BACK_TO_MAIN)
                menu = desktop.wait_window(MAIN_MENU)
                self.assertEqual(desktop.visible_titles(), [MAIN_MENU])
        self.assertEqual(desktop.read_script(), PLAYER_SCRIPT)

    def test_exit_window_no_returns_and_yes_ends_with_status_0(self):
        desktop = self.start()
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)
        self.assertEqual(desktop.visible_titles(), [EXIT])
        desktop.click(exit_window, *ExitWindow.NO)
        menu = desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])
        self.assertTrue(desktop.program_running())

        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)
        desktop.click(exit_window, *ExitWindow.YES)
        self.assertEqual(desktop.wait_exit(), 0)


if __name__ == "__main__":
    main()
