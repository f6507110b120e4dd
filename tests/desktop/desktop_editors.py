"""The three editor windows of the real program, clicked and typed at: the
typical run of a player, a hand-typed line with a comma, and a missing script."""

from desktop import PROGRAM_TITLE, DesktopTestCase, main, script_bytes
from forms import (EXIT, INFORMATION, KEY_BIND, MAIN_MENU, OTHER_FEATURES, REMINDER,
                   VIEW_ALL_LINES, ExitWindow, KeyBind, MainMenu, OtherFeatures, Reminder,
                   ViewAllLines, open_editor)


PLAYER_LINES = [b"bind a vstr speed1", b'set speed1 "g_speed 300"'] + [
    b"-- Emty --"] * 14 + [b"bind p say hello", b"seta cg_fov 100"] + [b"-- Emty --"] * 6 + [
    b"// line 25"]


class EditorsTest(DesktopTestCase):

    def test_typical_run(self):
        desktop = self.start(script=script_bytes(PLAYER_LINES))
        editor = open_editor(desktop, MainMenu.STEP_1, KEY_BIND)
        self.assertEqual(desktop.visible_titles(), [KEY_BIND])
        self.assertEqual(desktop.field_text(editor, KeyBind.SLOT_2), 'set speed1 "g_speed 300"')

        desktop.replace_field_text(editor, KeyBind.KEY_1, "f")
        desktop.replace_field_text(editor, KeyBind.VALUE_1, "500")
        desktop.click(editor, *KeyBind.SET_RUN_SPEED_1)
        self.assertEqual(desktop.field_text(editor, KeyBind.SLOT_1), "bind f vstr speed1")
        desktop.click(editor, *KeyBind.SAVE_SCRIPT)
        desktop.wait_message(INFORMATION).accept()

        expected = script_bytes([b"bind f vstr speed1", b'set speed1 "g_speed 500"'] +
                                PLAYER_LINES[2:])
        self.assertEqual(desktop.read_script(), expected)

        desktop.click(editor, *KeyBind.BACK_TO_MAIN)
        menu = desktop.wait_window(MAIN_MENU)
        self.assertEqual(desktop.visible_titles(), [MAIN_MENU])
        desktop.click(menu, *MainMenu.EXIT_PROGRAM)
        exit_window = desktop.wait_window(EXIT)
        desktop.click(exit_window, *ExitWindow.YES)
        self.assertEqual(desktop.wait_exit(), 0)
        self.assertEqual(desktop.read_script(), expected)

    def test_a_line_with_a_comma_survives_save_and_load(self):
        line = 'bind x "say hello, world"; echo a,b ,c'
        desktop = self.start(script=script_bytes(PLAYER_LINES))
        editor = open_editor(desktop, MainMenu.STEP_3, VIEW_ALL_LINES)
        self.assertEqual(desktop.field_text(editor, ViewAllLines.slot(17)), "bind p say hello")

        desktop.replace_field_text(editor, ViewAllLines.slot(17), line)
        desktop.click(editor, *ViewAllLines.SAVE_SCRIPT)
        desktop.wait_message(INFORMATION).accept()
        lines = list(PLAYER_LINES)
        lines[16] = line.encode()
        self.assertEqual(desktop.read_script(), script_bytes(lines))

        # Change the slot on screen, then load the file back over it.
        desktop.replace_field_text(editor, ViewAllLines.slot(17), "changed")
        desktop.click(editor, *ViewAllLines.LOAD_SCRIPT)
        desktop.wait_message(INFORMATION).accept()
        self.assertEqual(desktop.field_text(editor, ViewAllLines.slot(17)), line)
        self.assertEqual(desktop.field_text(editor, ViewAllLines.slot(18)), "seta cg_fov 100")
        self.assertEqual(desktop.read_script(), script_bytes(lines))

    def test_a_missing_script_is_reported_in_each_editor(self):
        editors = [
            ("key bind functions", MainMenu.STEP_1, KEY_BIND, KeyBind.BACK_TO_MAIN,
             KeyBind.LOAD_SCRIPT),
            ("other features", MainMenu.STEP_2, OTHER_FEATURES, OtherFeatures.BACK_TO_MAIN,
             OtherFeatures.LOAD_SCRIPT),
            ("view all lines", MainMenu.STEP_3, VIEW_ALL_LINES, ViewAllLines.BACK_TO_MAIN,
             ViewAllLines.LOAD_SCRIPT),
        ]
        desktop = self.start()
        for name, step, title, back, load in editors:
            with self.subTest(name):
                menu = desktop.wait_window(MAIN_MENU)
                desktop.click(menu, *step)
                reminder = desktop.wait_window(REMINDER)
                desktop.click(reminder, *Reminder.NEXT)
                # The error report comes under the program's title, then the
                # window opens with its slots empty.
                desktop.wait_message(PROGRAM_TITLE).accept()
                editor = desktop.wait_window(title)
                self.assertEqual(desktop.visible_titles(), [title])

                desktop.click(editor, *load)
                desktop.wait_message(PROGRAM_TITLE).accept()
                self.assertEqual(desktop.message_boxes(), [])
                self.assertEqual(desktop.visible_titles(), [title])
                self.assertTrue(desktop.program_running())

                desktop.click(editor, *back)
                desktop.wait_window(MAIN_MENU)
        self.assertFalse(desktop.script_exists())


if __name__ == "__main__":
    main()
