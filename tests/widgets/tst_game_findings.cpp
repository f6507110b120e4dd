/*
 * Checks how the editor windows judge typed, loaded and built script text by what the game would
 * make of it, together with the key prompt and the colour preview of the key bind window. Each
 * test opens a window through an EditorSession held in session_, usually through
 * openKeyBindWindow, which first writes a script without findings. cleanup drops the session and
 * deletes closed windows after every test function. A field's findings are read from its
 * gameFindings property and appear as its tooltip and a warning background. The helpers here type
 * over a field, open its context menu and key prompt, turn the wheel and search grabbed pixels.
 */
#include "editor_harness.h"

#include "windows/game_key_prompt.h"
#include "windows/key_bind_window.h"
#include "windows/other_features_window.h"
#include "windows/view_all_lines_window.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMetaType>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QVariant>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Designed tooltip of the key fields; any finding's sentence is appended to it after a newline.
const QString kKeyToolTip = u"Enter a key to configure on your keyboard"_s;
// Base colour a field takes while it has any finding.
const QColor kWarningBackground(0xFF, 0xA0, 0x7A);

// Expected sentence for the unknown key strg, whether it is typed into a key field or into a slot.
const QString kUnknownKeyStrg = u"The game knows no key named \"strg\": this line binds nothing."_s;
// Expected sentence for a value holding a semicolon; value fields have no designed tooltip, so
// this sentence stands alone.
const QString kRedSemicolonShirt =
    u"The game splits this value at \";\": pressing the key runs \"name Red\", then \"Shirt\" "
    "as a command of its own."_s;

// A script the game reads as meant, one line a slot.
QByteArray FineScript() {
  // 25 identical placeholder lines, one for each slot, which the windows load without findings.
  return ScriptBytes(QStringList(25, u"-- Emty --"_s));
}

// Any form other than the two named here, key bind functions included, gets a KeyBindWindow.
FormWindow* NewEditorWindow(const QString& form, Navigator& navigator) {
  if (form == FormName::kOtherFeatures) {
    return new OtherFeaturesWindow(navigator);
  }
  if (form == FormName::kViewAllLines) {
    return new ViewAllLinesWindow(navigator);
  }
  return new KeyBindWindow(navigator);
}

std::unique_ptr<EditorSession> SessionOf(const QString& form) {
  // The factory captures form by value because it may be called after SessionOf has returned and
  // the reference argument is gone.
  return std::make_unique<EditorSession>(
      form, [form](Navigator& navigator) { return NewEditorWindow(form, navigator); });
}

QStringList FindingsOf(const QWidget* field) {
  // An absent property also gives an empty list here; designedFieldsOpenWithoutFindings checks the
  // property's type to tell the two apart.
  return field->property("gameFindings").toStringList();
}

void TypeOver(QLineEdit* field, const QString& text) {
  // Selecting everything first makes the typed text replace the field. Empty text is one
  // Backspace, which deletes the selection, because keyClicks with no characters would leave the
  // field unchanged.
  field->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(field, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(field, text);
  }
}

// The field's context menu as a right click opens it.
QMenu* OpenContextMenu(QLineEdit* field) {
  const QPoint inside = field->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, inside, field->mapToGlobal(inside));
  QApplication::sendEvent(field, &event);
  // Null if no popup opened or if the active popup is not a QMenu.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* PressAKeyAction(QMenu* menu) {
  // Matched by exact text, ellipsis included; null when the menu lacks the entry.
  for (QAction* action : menu->actions()) {
    if (action->text() == u"Press a Key..."_s) {
      return action;
    }
  }
  return nullptr;
}

// The prompt, opened through the field's context menu.
GameKeyPrompt* OpenPrompt(QLineEdit* field) {
  QMenu* menu = OpenContextMenu(field);
  if (menu == nullptr) {
    return nullptr;
  }
  QAction* action = PressAKeyAction(menu);
  if (action == nullptr) {
    return nullptr;
  }
  action->trigger();
  // Triggering the action opens the prompt, and the menu is closed afterwards so it does not stay
  // open over the prompt.
  menu->close();
  // The prompt is looked up by object name among the window's descendants, so this is null if it
  // was never created.
  return field->window()->findChild<GameKeyPrompt*>(u"PressKeyPrompt"_s);
}

QString RefusalOf(const GameKeyPrompt* prompt) {
  // Text of the refusal label, which is empty until the prompt turns a key down.
  return Control<QLabel>(prompt, u"PressKeyPromptRefusal"_s)->text();
}

void TurnWheel(QWidget* widget, int angleDeltaY) {
  const QPointF inside = widget->rect().center();
  // angleDelta is in eighths of a degree, so 120 is one standard notch, and a positive y means the
  // wheel was turned away from the user.
  QWheelEvent event(inside, widget->mapToGlobal(inside), QPoint(), QPoint(0, angleDeltaY),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

bool HasPixel(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Masks off the alpha byte so only red, green and blue are compared.
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
        return true;
      }
    }
  }
  return false;
}

// A tooltip's text as the tooltip draws it: as markup where it looks like markup.
QString ToolTipAsShown(const QString& toolTip) {
  // QToolTip renders text as rich text when Qt::mightBeRichText says so, so only then are tags
  // interpreted and dropped from what the player sees.
  if (!Qt::mightBeRichText(toolTip)) {
    return toolTip;
  }
  QTextDocument document;
  document.setHtml(toolTip);
  return document.toPlainText();
}

// Kind of input that promptPutsTheGameNameIntoTheField sends; the code column holds a key, a mouse
// button or a wheel delta to match.
enum class PromptInput { Key, MouseButton, Wheel };

}  // namespace

// Registers PromptInput so it can serve as a QTest data column.
Q_DECLARE_METATYPE(PromptInput)

class TestGameFindings : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test function and data row, so no session or closed window carries over into
  // the next one.
  void cleanup() {
    session_.reset();
    DeleteClosedWindows();
  }

  void typedTextShowsWhatTheGameMakesOfIt_data() {
    QTest::addColumn<QString>("panelLink");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("findings");
    QTest::addColumn<QString>("toolTip");

    // Key fields keep their designed tooltip and add the sentence on a new line, while slots and
    // value fields show the sentence alone.
    QTest::newRow("unknown key") << u"Label16"_s << u"Text101"_s << u"strg"_s
                                 << QStringList{u"unknown-key"_s}
                                 << kKeyToolTip + u'\n' + kUnknownKeyStrg;
    QTest::newRow("known key") << u"Label16"_s << u"Text101"_s << u"f"_s << QStringList()
                               << kKeyToolTip;
    QTest::newRow("key of function 3")
        << u"Label21"_s << u"Text105"_s << u"strg"_s << QStringList{u"unknown-key"_s}
        << kKeyToolTip + u'\n' + kUnknownKeyStrg;
    QTest::newRow("photon jump key")
        << u"Label22"_s << u"Text200"_s << u"strg"_s << QStringList{u"unknown-key"_s}
        << kKeyToolTip + u'\n' + kUnknownKeyStrg;
    // A blank inside a key name gives its own finding, distinct from an unknown key.
    QTest::newRow("photon jump key with a blank")
        << u"Label22"_s << u"Text200"_s << u"left ctrl"_s << QStringList{u"key-with-blanks"_s}
        << kKeyToolTip + u'\n' +
               u"The game reads \"left ctrl\" as one key name and knows no such key: this line "
               "binds nothing."_s;
    QTest::newRow("name with ;") << u"Label16"_s << u"Text102"_s << u"Red;Shirt"_s
                                 << QStringList{u"semicolon-in-value"_s} << kRedSemicolonShirt;
    QTest::newRow("name with blanks")
        << u"Label19"_s << u"Text104"_s << u"Mr X"_s << QStringList{u"name-with-blanks"_s}
        << u"The original game keeps only the first word of a name: \"Mr\". Newer engines keep "
           "\"Mr X\"."_s;
    // Colour codes in a name raise no finding and leave the tooltip empty.
    QTest::newRow("name with colour codes")
        << u"Label16"_s << u"Text102"_s << u"^1Red^7Name"_s << QStringList() << QString();
    QTest::newRow("slot with an unknown key")
        << u"Label16"_s << u"Text9"_s << u"bind strg +attack"_s << QStringList{u"unknown-key"_s}
        << kUnknownKeyStrg;
    // A semicolon list inside quotes on a bind line is read as meant and raises nothing.
    QTest::newRow("slot with a ; list")
        << u"Label16"_s << u"Text17"_s << u"bind x \"+attack;wait;-attack\""_s << QStringList()
        << QString();
  }

  void typedTextShowsWhatTheGameMakesOfIt() {
    QFETCH(QString, panelLink);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, findings);
    QFETCH(QString, toolTip);
    FormWindow* window = openKeyBindWindow();
    // Shows the panel that holds the field before typing into it.
    QVERIFY(Click(window, panelLink));
    QLineEdit* typedInto = Field(window, field);
    // The designed background is captured before typing, so a row without findings must leave it
    // unchanged.
    const QColor designedBackground = typedInto->palette().color(QPalette::Base);

    TypeOver(typedInto, text);

    QCOMPARE(typedInto->text(), text);
    QCOMPARE(FindingsOf(typedInto), findings);
    QCOMPARE(typedInto->toolTip(), toolTip);
    // Every kind of finding gives the same warning background.
    QCOMPARE(typedInto->palette().color(QPalette::Base),
             findings.isEmpty() ? designedBackground : kWarningBackground);
  }

  // The sentences quote what the player typed; a tooltip never draws it as markup.
  void typedMarkupShowsAsTyped_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shownToolTip");
    QTest::newRow("key field")
        << u"Text101"_s << u"<b>x</b>"_s
        << kKeyToolTip + u"\nThe game knows no key named \"<b>x</b>\": this line binds nothing."_s;
    QTest::newRow("slot")
        << u"Text9"_s << u"bind <b>x</b> +attack"_s
        << u"The game knows no key named \"<b>x</b>\": this line binds nothing."_s;
  }

  void typedMarkupShowsAsTyped() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shownToolTip);
    FormWindow* window = openKeyBindWindow();
    QLineEdit* typedInto = Field(window, field);

    TypeOver(typedInto, text);

    QCOMPARE(FindingsOf(typedInto), QStringList{u"unknown-key"_s});
    // The expected text still holds the literal tags, so the tooltip must show them as typed
    // rather than render them as bold.
    QCOMPARE(ToolTipAsShown(typedInto->toolTip()), shownToolTip);
  }

  // Each kind of field comes back to its own design, colours and tooltip alike.
  void fineTextBringsBackTheDesign_data() {
    QTest::addColumn<QString>("panelLink");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("badText");

    QTest::newRow("key field") << u"Label16"_s << u"Text101"_s << u"strg"_s;
    QTest::newRow("value field") << u"Label16"_s << u"Text102"_s << u"Red;Shirt"_s;
    QTest::newRow("photon jump key") << u"Label22"_s << u"Text200"_s << u"strg"_s;
    QTest::newRow("set-line slot") << u"Label16"_s << u"Text2"_s << u"bind strg vstr x"_s;
    QTest::newRow("own line slot") << u"Label16"_s << u"Text24"_s << u"bind strg vstr x"_s;
  }

  void fineTextBringsBackTheDesign() {
    QFETCH(QString, panelLink);
    QFETCH(QString, field);
    QFETCH(QString, badText);
    FormWindow* window = openKeyBindWindow();
    QVERIFY(Click(window, panelLink));
    QLineEdit* typedInto = Field(window, field);
    // The designed text, palette, own-palette flag and tooltip are taken before any edit, to be
    // matched once fine text is back.
    const QString fineText = typedInto->text();
    const QPalette designedPalette = typedInto->palette();
    const bool designedOwnPalette = typedInto->testAttribute(Qt::WA_SetPalette);
    const QString designedToolTip = typedInto->toolTip();

    TypeOver(typedInto, badText);
    QCOMPARE(typedInto->palette().color(QPalette::Base), kWarningBackground);
    // A second bad edit while the field is already warned must not make the warning palette the
    // one that fine text restores.
    TypeOver(typedInto, badText + u"x"_s);
    QCOMPARE(typedInto->palette().color(QPalette::Base), kWarningBackground);
    TypeOver(typedInto, fineText);

    QCOMPARE(FindingsOf(typedInto), QStringList());
    QCOMPARE(typedInto->toolTip(), designedToolTip);
    // Equal colours are not enough: the resolve mask and WA_SetPalette also show whether the field
    // holds its own palette or inherits one, and both must be as designed.
    QCOMPARE(typedInto->palette(), designedPalette);
    QCOMPARE(typedInto->palette().resolveMask(), designedPalette.resolveMask());
    QCOMPARE(typedInto->testAttribute(Qt::WA_SetPalette), designedOwnPalette);
  }

  // The key bind functions window opens with its key and value fields as designed:
  // the game reads each of them as meant.
  void designedFieldsOpenWithoutFindings_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("first key") << u"Text101"_s << u"a"_s << kKeyToolTip;
    QTest::newRow("first value") << u"Text102"_s << u"300"_s << QString();
    QTest::newRow("second key") << u"Text103"_s << u"b"_s << kKeyToolTip;
    QTest::newRow("second value") << u"Text104"_s << u"300"_s << QString();
    QTest::newRow("third key") << u"Text105"_s << u"c"_s << kKeyToolTip;
    QTest::newRow("third value") << u"Text106"_s << u"300"_s << QString();
    QTest::newRow("photon jump key") << u"Text200"_s << u"ctrl"_s << kKeyToolTip;
  }

  void designedFieldsOpenWithoutFindings() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    const QLineEdit* opened = Field(openKeyBindWindow(), field);

    QCOMPARE(opened->text(), text);
    const QVariant findings = opened->property("gameFindings");
    // A missing property would also read as an empty list, so the type is checked first: the
    // property must exist and hold a QStringList.
    QCOMPARE(findings.metaType(), QMetaType::fromType<QStringList>());
    QCOMPARE(findings.toStringList(), QStringList());
    QCOMPARE(opened->toolTip(), toolTip);
    QVERIFY(opened->palette().color(QPalette::Base) != kWarningBackground);
  }

  // Every editor window checks its slots, and a load checks what it puts there.
  void loadedLineIsCheckedInItsSlot_data() {
    QTest::addColumn<QString>("form");
    QTest::addRow("key bind functions") << FormName::kKeyBindFunctions;
    QTest::addRow("other features") << FormName::kOtherFeatures;
    QTest::addRow("view all lines") << FormName::kViewAllLines;
  }

  void loadedLineIsCheckedInItsSlot() {
    QFETCH(QString, form);
    session_ = SessionOf(form);
    QStringList lines(25, u"-- Emty --"_s);
    // Index 16 is slot 17, so only Text17 should carry a finding after the load.
    lines[16] = u"bind LEFTALT +attack"_s;
    session_->folder.writeScript(ScriptBytes(lines));

    FormWindow* window = session_->open();

    for (int slot = 1; slot <= 25; ++slot) {
      const QStringList expected = slot == 17 ? QStringList{u"unknown-key"_s} : QStringList();
      // Every slot is checked, so a finding that lands in a neighbouring slot fails and the
      // message names that slot.
      QVERIFY2(FindingsOf(Field(window, SlotName(slot))) == expected, qPrintable(SlotName(slot)));
    }
    QCOMPARE(Field(window, u"Text17"_s)->toolTip(),
             u"The game knows no key named \"LEFTALT\": this line binds nothing."_s);
    QCOMPARE(Field(window, u"Text17"_s)->palette().color(QPalette::Base), kWarningBackground);

    // Loading a fine script takes the finding off again.
    session_->folder.writeScript(FineScript());
    // Label25 reloads the script from the folder, and the loaded message confirms the load ran
    // before the finding is read.
    QVERIFY(Click(window, u"Label25"_s));
    QCOMPARE(session_->messages.texts(), QStringList{u"CFG File has been loaded!"_s});
    QCOMPARE(FindingsOf(Field(window, u"Text17"_s)), QStringList());
  }

  void builtLinesAreChecked() {
    FormWindow* window = openKeyBindWindow();
    TypeOver(Field(window, u"Text102"_s), u"Red;Shirt"_s);

    // Command11 builds lines into the slots from the fields. The name value lands quoted in Text2,
    // yet the semicolon inside it is still found.
    QVERIFY(Click(window, u"Command11"_s));

    QCOMPARE(FieldTextOf(window, u"Text2"_s), u"set name1 \"name Red;Shirt\""_s);
    QCOMPARE(FindingsOf(Field(window, u"Text2"_s)), QStringList{u"semicolon-in-value"_s});
    QCOMPARE(Field(window, u"Text2"_s)->toolTip(), kRedSemicolonShirt);
    // Text1 gets no finding, so the finding stays with the line built from the bad value.
    QCOMPARE(FindingsOf(Field(window, u"Text1"_s)), QStringList());
  }

  // The script is saved either way; past the game's buffer a notice follows the save
  // message.
  void saveOfALargeScriptIsFollowedByANotice_data() {
    QTest::addColumn<int>("firstLineLength");
    QTest::addColumn<QStringList>("messages");
    const QString saved =
        u"CFG File has been changed! See file C:\\Program Files\\Raven\\Star Trek Voyager Elite "
        "Force\\BaseEF\\autoexec.cfg"_s;
    // 24 lines of 653 characters and the first line, each with CR LF.
    QTest::newRow("16,384 bytes") << 662 << QStringList{saved};
    QTest::newRow("16,385 bytes")
        << 663
        << QStringList{saved,
                       u"The script is 16,385 bytes, more than the 16,384 the original game "
                       "reads: it runs none of it. Lilium Voyager and cMod run it."_s};
  }

  void saveOfALargeScriptIsFollowedByANotice() {
    QFETCH(int, firstLineLength);
    QFETCH(QStringList, messages);
    FormWindow* window = openKeyBindWindow();
    // Fields are filled with setText rather than typed; the first line comes to exactly
    // firstLineLength characters and every other slot to 653.
    Field(window, u"Text1"_s)->setText(u"//"_s + QString(firstLineLength - 2, u'x'));
    for (int slot = 2; slot <= 25; ++slot) {
      Field(window, SlotName(slot))->setText(u"//"_s + QString(651, u'x'));
    }
    // Drops what opening the window recorded, so only messages from the save are compared.
    session_->messages.messages.clear();

    QVERIFY(Click(window, u"Label26"_s));

    QCOMPARE(session_->messages.texts(), messages);
    for (const MessageRecorder::Message& message : session_->messages.messages) {
      QCOMPARE(message.title, u"Information"_s);
    }
    // The file is written either way and grows byte for byte with the first line: 16,384 bytes for
    // 662 and 16,385 for 663.
    QCOMPARE(session_->folder.readScript().size(), 16384 + firstLineLength - 662);
  }

  void pressAKeyIsOfferedOnKeyFieldsOnly_data() {
    QTest::addColumn<QString>("panelLink");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("offered");
    QTest::newRow("key 1") << u"Label16"_s << u"Text101"_s << true;
    QTest::newRow("key 2") << u"Label19"_s << u"Text103"_s << true;
    QTest::newRow("key 3") << u"Label21"_s << u"Text105"_s << true;
    QTest::newRow("photon jump key") << u"Label22"_s << u"Text200"_s << true;
    QTest::newRow("value") << u"Label16"_s << u"Text102"_s << false;
    QTest::newRow("slot") << u"Label16"_s << u"Text1"_s << false;
  }

  void pressAKeyIsOfferedOnKeyFieldsOnly() {
    QFETCH(QString, panelLink);
    QFETCH(QString, field);
    QFETCH(bool, offered);
    FormWindow* window = openKeyBindWindow();
    QVERIFY(Click(window, panelLink));

    QMenu* menu = OpenContextMenu(Field(window, field));

    QVERIFY(menu != nullptr);
    // Only key fields, the photon jump key included, get the Press a Key entry.
    QCOMPARE(PressAKeyAction(menu) != nullptr, offered);
    // The standard entries stay.
    QVERIFY(menu->actions().size() > 5);
    menu->close();
  }

  void promptPutsTheGameNameIntoTheField_data() {
    QTest::addColumn<PromptInput>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("name");
    const Qt::KeyboardModifiers none = Qt::NoModifier;

    QTest::newRow("letter") << PromptInput::Key << int(Qt::Key_A) << none << u"a"_s;
    QTest::newRow("F5") << PromptInput::Key << int(Qt::Key_F5) << none << u"f5"_s;
    // A real Ctrl or Shift press carries its own modifier, so these rows send it too.
    QTest::newRow("Ctrl") << PromptInput::Key << int(Qt::Key_Control)
                          << Qt::KeyboardModifiers(Qt::ControlModifier) << u"ctrl"_s;
    QTest::newRow("Shift") << PromptInput::Key << int(Qt::Key_Shift)
                           << Qt::KeyboardModifiers(Qt::ShiftModifier) << u"shift"_s;
    QTest::newRow("Tab") << PromptInput::Key << int(Qt::Key_Tab) << none << u"tab"_s;
    QTest::newRow("semicolon") << PromptInput::Key << int(Qt::Key_Semicolon) << none
                               << u"semicolon"_s;
    // KeypadModifier sets the keypad Enter apart from the main Enter key, and the game name
    // differs accordingly.
    QTest::newRow("keypad Enter") << PromptInput::Key << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << u"kp_enter"_s;
    QTest::newRow("right button") << PromptInput::MouseButton << int(Qt::RightButton) << none
                                  << u"mouse2"_s;
    // +120 and -120 are one notch each way.
    QTest::newRow("wheel away") << PromptInput::Wheel << 120 << none << u"mwheelup"_s;
    QTest::newRow("wheel towards") << PromptInput::Wheel << -120 << none << u"mwheeldown"_s;
  }

  void promptPutsTheGameNameIntoTheField() {
    QFETCH(PromptInput, input);
    QFETCH(int, code);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, name);
    FormWindow* window = openKeyBindWindow();
    QLineEdit* keyField = Field(window, u"Text101"_s);
    QPointer<GameKeyPrompt> prompt = OpenPrompt(keyField);
    QVERIFY(prompt != nullptr);
    QVERIFY(prompt->isVisible());
    QCOMPARE(Control<QLabel>(prompt, u"PressKeyPromptText"_s)->text(),
             u"Press the key or mouse button to bind. Esc cancels."_s);

    switch (input) {
      case PromptInput::Key:
        QTest::keyClick(prompt, static_cast<Qt::Key>(code), modifiers);
        break;
      case PromptInput::MouseButton:
        QTest::mouseClick(prompt, static_cast<Qt::MouseButton>(code), modifiers,
                          prompt->rect().center());
        break;
      case PromptInput::Wheel:
        TurnWheel(prompt, code);
        break;
    }
    // The prompt closes after it takes a name; deleting closed windows lets the QPointer show that
    // it is gone.
    DeleteClosedWindows();

    QVERIFY(prompt == nullptr);
    QCOMPARE(keyField->text(), name);
    QCOMPARE(FindingsOf(keyField), QStringList());
    // No message box opens along the way.
    QCOMPARE(session_->messages.texts(), QStringList());
  }

  void promptRefusesAKeyWithoutAGameNameAndWaits() {
    FormWindow* window = openKeyBindWindow();
    QVERIFY(Click(window, u"Label22"_s));
    QLineEdit* keyField = Field(window, u"Text200"_s);
    QPointer<GameKeyPrompt> prompt = OpenPrompt(keyField);
    QVERIFY(prompt != nullptr);
    // No refusal is shown before the first key.
    QCOMPARE(RefusalOf(prompt), QString());

    // The Menu key has no game name, so the prompt stays open, says so, and leaves the field at
    // its designed ctrl.
    QTest::keyClick(prompt, Qt::Key_Menu);
    DeleteClosedWindows();

    QVERIFY(prompt != nullptr);
    QVERIFY(prompt->isVisible());
    QCOMPARE(RefusalOf(prompt), u"The game has no name for that key. Press another one."_s);
    QCOMPARE(keyField->text(), u"ctrl"_s);

    // A named key after a refusal is taken as usual.
    QTest::keyClick(prompt, Qt::Key_F5);
    DeleteClosedWindows();

    QVERIFY(prompt == nullptr);
    QCOMPARE(keyField->text(), u"f5"_s);
  }

  void escapeClosesThePromptAndKeepsTheField() {
    FormWindow* window = openKeyBindWindow();
    QLineEdit* keyField = Field(window, u"Text101"_s);
    QPointer<GameKeyPrompt> prompt = OpenPrompt(keyField);
    QVERIFY(prompt != nullptr);

    // Esc cancels: the prompt goes away and the field keeps its designed a.
    QTest::keyClick(prompt, Qt::Key_Escape);
    DeleteClosedWindows();

    QVERIFY(prompt == nullptr);
    QCOMPARE(keyField->text(), u"a"_s);
  }

  // The preview shows the value field of the shown panel, and only while it holds a
  // colour code.
  void colourPreviewFollowsTheShownValueField() {
    FormWindow* window = openKeyBindWindow();
    // One preview widget serves every panel, and it hides while the shown value field holds no
    // colour code.
    QWidget* preview = Control<QWidget>(window, u"ColourCodePreview"_s);
    QVERIFY(!preview->isVisible());

    TypeOver(Field(window, u"Text102"_s), u"^1Red^7Name"_s);
    QVERIFY(preview->isVisible());
    // The accessible name carries the text with its ^ codes removed.
    QCOMPARE(preview->accessibleName(), u"RedName"_s);

    QVERIFY(Click(window, u"Label19"_s));
    QVERIFY(!preview->isVisible());
    TypeOver(Field(window, u"Text104"_s), u"^4Blue"_s);
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->accessibleName(), u"Blue"_s);

    // Back on the first panel, the preview shows again with that field's text, which was kept
    // while the preview was hidden.
    QVERIFY(Click(window, u"Label16"_s));
    QVERIFY(preview->isVisible());
    QCOMPARE(preview->accessibleName(), u"RedName"_s);

    // The photon jump panel has no value field, so nothing is previewed.
    QVERIFY(Click(window, u"Label22"_s));
    QVERIFY(!preview->isVisible());

    QVERIFY(Click(window, u"Label16"_s));
    // Plain text without codes hides the preview even on its own panel.
    TypeOver(Field(window, u"Text102"_s), u"Red"_s);
    QVERIFY(!preview->isVisible());
  }

  void colourPreviewCoversNoControl() {
    FormWindow* window = openKeyBindWindow();
    QWidget* preview = Control<QWidget>(window, u"ColourCodePreview"_s);
    QVERIFY(window->rect().contains(preview->geometry()));
    for (const QWidget* control :
         window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (control != preview) {
        QVERIFY2(!control->geometry().intersects(preview->geometry()),
                 qPrintable(control->objectName()));
      }
    }
  }

  void colourPreviewDrawsEachStretchInItsColour() {
    FormWindow* window = openKeyBindWindow();
    QWidget* preview = Control<QWidget>(window, u"ColourCodePreview"_s);
    TypeOver(Field(window, u"Text102"_s), u"^1WWWW^2WWWW"_s);

    const QImage picture = preview->grab().toImage();

    // Pixel (1, 1) is the preview's dark background, 0x202020.
    QCOMPARE(picture.pixel(1, 1) & 0xFFFFFF, 0x202020u);
    QVERIFY(HasPixel(picture, 0xFF0000));
    QVERIFY(HasPixel(picture, 0x00FF00));
    // No pixel is white, because each stretch is drawn only in its own colour.
    QVERIFY(!HasPixel(picture, 0xFFFFFF));
  }

 private:
  FormWindow* openKeyBindWindow() {
    // Replaces session_, so any earlier session is dropped; the fine script is written before open
    // so the window loads without findings.
    session_ = SessionOf(FormName::kKeyBindFunctions);
    session_->folder.writeScript(FineScript());
    FormWindow* window = session_->open();
    // Activates the window so typing and context menus reach its fields.
    window->activateWindow();
    return window;
  }

  // Owned here so that its messages and folder stay reachable for checks after opening; cleanup
  // resets it.
  std::unique_ptr<EditorSession> session_;
};

QTEST_MAIN(TestGameFindings)
#include "tst_game_findings.moc"
