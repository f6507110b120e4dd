"""What the game will make of the key bind functions window's fields, in the
real program: a key the game does not know and a name with ";" turn their
fields to the warning colour and lengthen their tooltips, a key pressed through
the "Press a Key..." prompt goes into its field by the game's name, and a name
with colour codes shows as the game draws it."""

from desktop import PRESS_A_KEY_TITLE, DesktopTestCase, main, twips_rect, wait_until
from forms import KEY_BIND, MAIN_MENU, REMINDER, KeyBind, MainMenu, Reminder

SCRIPT = b"".join(line + b"\r\n" for line in [b"-- Emty --"] * 25)

DESIGNED_KEY_BACKGROUND = "FFFFE1"
WARNING_BACKGROUND = "FFA07A"
CONSOLE_BACKGROUND = "202020"


def right_inside(rect):
    """A point near the right edge of a field, away from its text, within
    the window."""
    x, y, w, h = twips_rect(*rect)
    return x + w - 5, y + h // 2


def near(colour, target):
    return all(abs(int(colour[i:i + 2], 16) - int(target[i:i + 2], 16)) <= 0x18
               for i in (0, 2, 4))


class GameFindingsTest(DesktopTestCase):

    def open_key_bind(self, desktop):
        menu = desktop.wait_window(MAIN_MENU)
        desktop.click(menu, *MainMenu.STEP_1)
        desktop.click(desktop.wait_window(REMINDER), *Reminder.NEXT)
        return desktop.wait_window(KEY_BIND)

    def background(self, desktop, window, rect):
        return desktop.pixel(window, *right_inside(rect))

    def wait_background(self, desktop, window, rect, colour):
        wait_until(lambda: self.background(desktop, window, rect) == colour, 5.0,
                   "the field to turn %s" % colour)

    def test_fields_show_what_the_game_makes_of_them(self):
        desktop = self.start(script=SCRIPT)
        editor = self.open_key_bind(desktop)
        self.assertEqual(self.background(desktop, editor, KeyBind.KEY_1), DESIGNED_KEY_BACKGROUND)
        designed_tip = desktop.geometry(desktop.hover(editor, *right_inside(KeyBind.KEY_1)))

        desktop.replace_field_text(editor, KeyBind.KEY_1, "strg")
        self.wait_background(desktop, editor, KeyBind.KEY_1, WARNING_BACKGROUND)
        # The designed tooltip and the finding's sentence below it.
        finding_tip = desktop.geometry(desktop.hover(editor, *right_inside(KeyBind.KEY_1)))
        self.assertGreater(finding_tip[3], designed_tip[3] * 3 // 2)

        desktop.replace_field_text(editor, KeyBind.VALUE_1, "Red;Shirt")
        self.wait_background(desktop, editor, KeyBind.VALUE_1, WARNING_BACKGROUND)
        desktop.click(editor, *KeyBind.SET_NAME_1)
        self.assertEqual(desktop.field_text(editor, KeyBind.SLOT_2), 'set name1 "name Red;Shirt"')
        self.wait_background(desktop, editor, KeyBind.SLOT_2, WARNING_BACKGROUND)

        desktop.replace_field_text(editor, KeyBind.VALUE_1, "300")
        self.wait_background(desktop, editor, KeyBind.VALUE_1, DESIGNED_KEY_BACKGROUND)

    def test_press_a_key_names_it_as_the_game_does(self):
        desktop = self.start(script=SCRIPT)
        editor = self.open_key_bind(desktop)
        desktop.replace_field_text(editor, KeyBind.KEY_1, "strg")
        self.wait_background(desktop, editor, KeyBind.KEY_1, WARNING_BACKGROUND)

        prompt = desktop.open_press_a_key(editor, KeyBind.KEY_1)
        # The menu key has no name in the game: the prompt says so and waits.
        desktop.key(prompt, "Menu")
        self.assertEqual(desktop.windows(PRESS_A_KEY_TITLE, "dialog"), [prompt])
        desktop.key(prompt, "F5")
        desktop.wait_gone(PRESS_A_KEY_TITLE, kind="dialog")
        self.assertEqual(desktop.field_text(editor, KeyBind.KEY_1), "f5")
        self.wait_background(desktop, editor, KeyBind.KEY_1, DESIGNED_KEY_BACKGROUND)

        prompt = desktop.open_press_a_key(editor, KeyBind.KEY_1)
        px, py, pw, ph = desktop.geometry(prompt)
        desktop.click_at(px + pw // 2, py + ph // 2, button=2)
        desktop.wait_gone(PRESS_A_KEY_TITLE, kind="dialog")
        self.assertEqual(desktop.field_text(editor, KeyBind.KEY_1), "mouse3")

        prompt = desktop.open_press_a_key(editor, KeyBind.KEY_1)
        desktop.key(prompt, "Escape")
        desktop.wait_gone(PRESS_A_KEY_TITLE, kind="dialog")
        self.assertEqual(desktop.field_text(editor, KeyBind.KEY_1), "mouse3")

    def test_colour_codes_show_as_the_game_draws_them(self):
        desktop = self.start(script=SCRIPT)
        editor = self.open_key_bind(desktop)
        # No colour code: the strip shows the window's own background.
        self.assertNotIn(CONSOLE_BACKGROUND, desktop.colours(editor, KeyBind.COLOUR_PREVIEW))

        desktop.replace_field_text(editor, KeyBind.VALUE_1, "^1Red^2Shirt")
        wait_until(lambda: CONSOLE_BACKGROUND in desktop.colours(editor, KeyBind.COLOUR_PREVIEW),
                   5.0, "the colour preview")
        colours = desktop.colours(editor, KeyBind.COLOUR_PREVIEW)
        # The letters' edges are smoothed into the background; their cores are
        # the game's red and green.
        self.assertTrue(any(near(colour, "FF0000") for colour in colours), colours)
        self.assertTrue(any(near(colour, "00FF00") for colour in colours), colours)
        # The field itself is as designed: colour codes are what the player meant.
        self.assertEqual(self.background(desktop, editor, KeyBind.VALUE_1),
                         DESIGNED_KEY_BACKGROUND)

        desktop.replace_field_text(editor, KeyBind.VALUE_1, "Red")
        wait_until(
            lambda: CONSOLE_BACKGROUND not in desktop.colours(editor, KeyBind.COLOUR_PREVIEW),
            5.0, "the colour preview to go")


if __name__ == "__main__":
    main()
