"""Window titles and the designed places (left, top, width, height in twips) of
the controls the desktop tests click and type into, and the way from the main
menu into an editor window."""

from desktop import DEFAULT_SCRIPT_PATH, PROGRAM_TITLE

MAIN_MENU = PROGRAM_TITLE
REMINDER = "Important!"
KEY_BIND = "STEP 1 - Key Bind Functions Star Trek Elite Force"
OTHER_FEATURES = "Step 2 - Other Features "
VIEW_ALL_LINES = DEFAULT_SCRIPT_PATH
LAUNCHER = "Start Star Trek Elite Force"
EXIT = "Exit Program"

INFORMATION = "Information"
BLANK_SCRIPT_TITLE = "Blanco File Generator"


class MainMenu:
    CREDIT = (240, 480, 2655, 495)  # Label1
    BLANK_SCRIPT = (240, 1200, 2655, 255)  # Label16
    STEP_1 = (240, 1680, 3135, 255)  # Label2
    STEP_2 = (240, 2040, 2775, 255)  # Label3
    STEP_3 = (240, 2400, 2775, 255)  # Label4
    LAUNCH_HOLOMATCH = (240, 2880, 2415, 255)  # Label7
    LAUNCH_SINGLE_PLAYER = (240, 3240, 2655, 375)  # Label8
    MINIMIZE = (240, 3720, 2775, 375)  # Label5
    EXIT_PROGRAM = (240, 4080, 2775, 375)  # Label6


class Reminder:
    GENERATE_BLANK = (120, 1920, 2775, 255)  # Label20
    BACK_TO_MAIN = (120, 2280, 2295, 255)  # Label27
    NEXT = (4080, 2280, 615, 255)  # Label4


class KeyBind:
    VALUE_1 = (3120, 120, 2415, 285)  # Text102
    KEY_1 = (120, 840, 1215, 285)  # Text101
    SLOT_1 = (1920, 480, 3615, 285)  # Text1
    SLOT_2 = (1920, 840, 3615, 285)  # Text2
    SET_RUN_SPEED_1 = (120, 1200, 1695, 375)  # Command2
    SET_NAME_1 = (3720, 1200, 1815, 375)  # Command11
    COLOUR_PREVIEW = (120, 1665, 5415, 285)  # ColourCodePreview
    SHOW_COLOR_CODES = (2640, 2040, 2415, 255)  # Label24
    LOAD_SCRIPT = (2640, 3840, 1455, 255)  # Label25
    SAVE_SCRIPT = (2640, 4200, 1455, 255)  # Label26
    BACK_TO_MAIN = (120, 6600, 2415, 255)  # Label27


class OtherFeatures:
    DRAW_TEAMOVERLAY = (120, 1920, 2175, 255)  # Label17
    DRAW_SUN = (120, 2640, 1815, 255)  # Label12
    LOAD_SCRIPT = (2640, 6960, 1455, 255)  # Label25
    SAVE_SCRIPT = (2640, 7320, 1455, 255)  # Label26
    BACK_TO_MAIN = (120, 7320, 1695, 255)  # Label27


class ViewAllLines:
    LOAD_SCRIPT = (3000, 6480, 1455, 255)  # Label25
    SAVE_SCRIPT = (3000, 6840, 1455, 255)  # Label26
    BACK_TO_MAIN = (240, 6840, 1695, 255)  # Label27

    @staticmethod
    def slot(number):
        """Text1 to Text24, one under the other."""
        return (120, 120 + 240 * (number - 1), 6855, 285)


class Launcher:
    SINGLE_PLAYER_ICON = (120, 120, 495, 495)  # OLE1
    HOLOMATCH_ICON = (120, 720, 495, 495)  # OLE2
    BACK_TO_MAIN = (120, 1440, 2295, 255)  # Label27


class ExitWindow:
    LETTER = (2880, 480, 480, 480)  # Image100
    WEBSITE = (120, 1500, 3375, 255)  # Label200
    FIRST_MAP = (120, 2200, 3375, 255)  # Label2
    YES = (120, 3720, 615, 375)  # Label102
    NO = (3050, 3720, 615, 375)  # Label103


def open_editor(desktop, step_label, title):
    """Clicks a step on the main menu and Next on its reminder; the editor
    window with that title once it is shown."""
    menu = desktop.wait_window(MAIN_MENU)
    desktop.click(menu, *step_label)
    reminder = desktop.wait_window(REMINDER)
    desktop.click(reminder, *Reminder.NEXT)
    return desktop.wait_window(title)
