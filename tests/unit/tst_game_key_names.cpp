/*
 * Checks, through table-driven Qt tests, how the game turns Qt key codes with modifiers, mouse
 * buttons and wheel steps into its own key words, and which key words it accepts. Each data
 * function fills a table with QTest::addRow, and its paired test function fetches one row at a
 * time and compares the function's result. The key-name test also feeds every non-empty name it
 * expects back into IsKnownGameKey, so the names GameKeyName gives stay inside the set the checker
 * accepts. An empty expected name means the game has no word for that key or button.
 */
#include "game/game_key_names.h"

#include <QTest>

using namespace Qt::StringLiterals;

// QTest columns and QFETCH need these flag and enum types registered as metatypes.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Qt::MouseButton)

class GameKeyNamesTest final : public QObject {
  Q_OBJECT

 private slots:
  void keyNames_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("gameName");

    // Labels each row with the expected game name, prefixed "keypad " when the keypad flag is set;
    // a key with no game name falls back to its Qt key code in hex, so those rows still get a
    // readable label.
    const auto add = [](int qtKey, Qt::KeyboardModifiers modifiers, const char* gameName) {
      const QString name = QString::fromLatin1(gameName);
      QTest::addRow("%s%s", modifiers.testFlag(Qt::KeypadModifier) ? "keypad " : "",
                    name.isEmpty() ? qPrintable(QString::number(qtKey, 16)) : gameName)
          << qtKey << modifiers << name;
    };
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    add(Qt::Key_A, plain, "a");
    // Shift never changes the word: a shifted character maps back to the key that types it, so
    // Key_Colon gives "semicolon" and Key_Exclam gives "1".
    add(Qt::Key_Z, Qt::ShiftModifier, "z");
    add(Qt::Key_1, plain, "1");
    add(Qt::Key_0, plain, "0");
    add(Qt::Key_BracketLeft, plain, "[");
    add(Qt::Key_Backslash, plain, "\\");
    add(Qt::Key_QuoteLeft, plain, "`");
    add(Qt::Key_Minus, plain, "-");
    add(Qt::Key_Slash, plain, "/");
    // Unlike the punctuation keys above, the semicolon key is named by a word, not by its
    // character.
    add(Qt::Key_Semicolon, plain, "semicolon");
    add(Qt::Key_Colon, Qt::ShiftModifier, "semicolon");
    add(Qt::Key_Exclam, Qt::ShiftModifier, "1");
    add(Qt::Key_Plus, Qt::ShiftModifier, "=");
    add(Qt::Key_Question, Qt::ShiftModifier, "/");
    add(Qt::Key_Tab, plain, "tab");
    add(Qt::Key_Return, plain, "enter");
    add(Qt::Key_Escape, plain, "escape");
    add(Qt::Key_Space, plain, "space");
    add(Qt::Key_Backspace, plain, "backspace");
    add(Qt::Key_Up, plain, "uparrow");
    add(Qt::Key_Down, plain, "downarrow");
    add(Qt::Key_Left, plain, "leftarrow");
    add(Qt::Key_Right, plain, "rightarrow");
    // A modifier key pressed alone arrives with its own modifier flag set and still gets its plain
    // name.
    add(Qt::Key_Control, Qt::ControlModifier, "ctrl");
    add(Qt::Key_Shift, Qt::ShiftModifier, "shift");
    add(Qt::Key_Alt, Qt::AltModifier, "alt");
    add(Qt::Key_CapsLock, plain, "capslock");
    add(Qt::Key_F1, plain, "f1");
    add(Qt::Key_F5, plain, "f5");
    add(Qt::Key_F12, plain, "f12");
    add(Qt::Key_Insert, plain, "ins");
    add(Qt::Key_Delete, plain, "del");
    add(Qt::Key_PageUp, plain, "pgup");
    add(Qt::Key_PageDown, plain, "pgdn");
    add(Qt::Key_Home, plain, "home");
    add(Qt::Key_End, plain, "end");
    add(Qt::Key_Pause, plain, "pause");
    // With the keypad flag, the digit and the navigation key of one keypad key give the same word,
    // so Key_7 and Key_Home both give kp_home; without the flag Key_Home is plain "home".
    add(Qt::Key_Enter, keypad, "kp_enter");
    add(Qt::Key_Home, keypad, "kp_home");
    add(Qt::Key_7, keypad, "kp_home");
    add(Qt::Key_Up, keypad, "kp_uparrow");
    add(Qt::Key_9, keypad, "kp_pgup");
    add(Qt::Key_4, keypad, "kp_leftarrow");
    add(Qt::Key_5, keypad, "kp_5");
    add(Qt::Key_Clear, keypad, "kp_5");
    add(Qt::Key_6, keypad, "kp_rightarrow");
    add(Qt::Key_End, keypad, "kp_end");
    add(Qt::Key_2, keypad, "kp_downarrow");
    add(Qt::Key_PageDown, keypad, "kp_pgdn");
    add(Qt::Key_0, keypad, "kp_ins");
    add(Qt::Key_Period, keypad, "kp_del");
    add(Qt::Key_Slash, keypad, "kp_slash");
    add(Qt::Key_Minus, keypad, "kp_minus");
    add(Qt::Key_Plus, keypad, "kp_plus");
    add(Qt::Key_Asterisk, keypad, "kp_star");
    add(Qt::Key_NumLock, keypad, "kp_numlock");
    add(Qt::Key_Equal, keypad, "kp_equals");
    // Keys the game has no name for.
    add(Qt::Key_F13, plain, "");
    add(Qt::Key_Meta, Qt::MetaModifier, "");
    add(Qt::Key_Print, plain, "");
    add(Qt::Key_Adiaeresis, plain, "");
    add(Qt::Key_VolumeUp, plain, "");
    add(Qt::Key_unknown, plain, "");
  }
  void keyNames() {
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, gameName);
    // Rows from the list of unnamed keys expect an empty string here, not a placeholder word.
    QCOMPARE(GameKeyName(qtKey, modifiers), gameName);
    // Every name given is one the game knows.
    if (!gameName.isEmpty()) {
      QVERIFY(IsKnownGameKey(gameName));
    }
  }

  void mouseNames_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("gameName");
    QTest::addRow("left") << Qt::LeftButton << u"mouse1"_s;
    QTest::addRow("right") << Qt::RightButton << u"mouse2"_s;
    QTest::addRow("middle") << Qt::MiddleButton << u"mouse3"_s;
    QTest::addRow("back") << Qt::BackButton << u"mouse4"_s;
    QTest::addRow("forward") << Qt::ForwardButton << u"mouse5"_s;
    // A button past forward has no game word and gives an empty string.
    QTest::addRow("sixth") << Qt::ExtraButton3 << QString();
  }
  void mouseNames() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, gameName);
    QCOMPARE(GameMouseButtonName(button), gameName);
  }

  void wheelNames() {
    // 120 is one wheel notch in Qt's eighths of a degree; only the sign picks the direction, and
    // zero movement has no word.
    QCOMPARE(GameWheelName(120), u"mwheelup"_s);
    QCOMPARE(GameWheelName(-120), u"mwheeldown"_s);
    QCOMPARE(GameWheelName(0), QString());
  }

  void knownKeys_data() {
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<bool>("known");
    const auto add = [](const QString& keyWord, bool known) {
      // An empty key word is labelled "(empty)", since a blank row name would be unreadable in the
      // test output.
      QTest::addRow("%s", qPrintable(keyWord.isEmpty() ? u"(empty)"_s : keyWord))
          << keyWord << known;
    };
    // Accepted words are matched regardless of case, hex codes take exactly two digits after 0x or
    // 0X, and joy and aux numbers must lie within their range.
    for (const char* name :
         {"a",      "Z",          "1",        "[",         ";",         "ctrl",    "CTRL", "Shift",
          "mouse5", "MWHEELDOWN", "kp_enter", "KP_EQUALS", "semicolon", "command", "joy1", "JOY32",
          "aux16",  "0x00",       "0x7F",     "0XaB",      "pause",     "f12"}) {
      add(QString::fromLatin1(name), true);
    }
    // Rejected: the empty word, other games' names, numbers out of range or with a leading zero,
    // hex codes of one or three digits or with non-hex digits, keypad digits and words with a
    // blank.
    for (const char* name :
         {"", "strg", "leftalt", "f13", "world_0", "mouse6", "joy0", "joy33", "joy01", "aux17",
          "0x", "0x1", "0x100", "0xgg", "kp_6", "left ctrl", "key"}) {
      add(QString::fromLatin1(name), false);
    }
    // A single non-ASCII character is refused, though single ASCII characters such as "a" and "["
    // are accepted.
    add(u"\u0153"_s, false);
  }
  void knownKeys() {
    QFETCH(QString, keyWord);
    QFETCH(bool, known);
    QCOMPARE(IsKnownGameKey(keyWord), known);
  }
};

// Runs the tests under QCoreApplication, since none of them needs a window.
QTEST_GUILESS_MAIN(GameKeyNamesTest)
#include "tst_game_key_names.moc"
