/*
 * Tests the editor window for other features through an EditorSession, which writes a script into
 * a test folder, opens the window and records its messages. Most cases start from LoadedLines,
 * type the texts of a row into fields, click named controls in order, then compare field texts,
 * shown off links and messages through ClickAndCheckFields. kSwitchPairs, ShownOffLinks and
 * OneLinkOfEachPairShown check the four switch settings, whose on and off links replace each other
 * when clicked. Further tests cover saving, the starting focus, tab order, access keys of buttons
 * and resizing.
 */
#include "editor_harness.h"

#include "windows/other_features_window.h"

#include <QApplication>
#include <QFile>
#include <QTest>

namespace {

// The four switch settings: on link, off link, slot.
struct SwitchPair {
  // Name of the link shown while the setting's off state is current; clicking it writes the on
  // line.
  const char* on;
  // Name of the link that replaces the on link after it is clicked; clicking it writes the off
  // line.
  const char* off;
};
// Listed in the order of the slots the events rows expect them to write: Text9, Text14, Text15 and
// Text16.
constexpr SwitchPair kSwitchPairs[] = {
    {"Label2", "Label3"}, {"Label17", "Label18"}, {"Label21", "Label22"}, {"Label12", "Label13"}};

// A script whose switch slots hold the off lines, so that the links shown
// after loading cannot have been chosen from the slots.
QStringList LoadedLines() {
  // The list is zero-based, so lines[8] is slot 9 (Text9), and lines[13] to lines[15] are slots 14
  // to 16.
  QStringList lines = NumberedLines();
  lines[8] = QStringLiteral("seta com_blood 0");
  lines[13] = QStringLiteral("seta cg_drawTeamOverlay \"0\"");
  lines[14] = QStringLiteral("seta cg_draw3dIcons \"0\"");
  lines[15] = QStringLiteral("seta r_drawSun \"0\"");
  return lines;
}

class OtherFeaturesSession : public EditorSession {
 public:
  OtherFeaturesSession()
      : EditorSession(FormName::kOtherFeatures,
                      [](Navigator& n) { return new OtherFeaturesWindow(n); }) {}
};

// base, with the texts of overrides put in place of those of the same field.
FieldTexts With(FieldTexts base, const FieldTexts& overrides) {
  // Each override sets the text of every base field with the same name and is appended when none
  // matches. For example, With({Text10 ""}, {Text10 "x", Text13 "y"}) gives {Text10 "x", Text13
  // "y"}.
  for (const FieldText& replacement : overrides) {
    bool replaced = false;
    for (FieldText& field : base) {
      if (field.name == replacement.name) {
        field.text = replacement.text;
        replaced = true;
      }
    }
    if (!replaced) {
      base.append(replacement);
    }
  }
  return base;
}

QStringList ShownOffLinks(const QWidget* window) {
  QStringList shown;
  // Names are collected in kSwitchPairs order, so each expected list of off links must follow that
  // order.
  for (const SwitchPair& pair : kSwitchPairs) {
    if (Control<QLabel>(window, QString::fromUtf8(pair.off))->isVisible()) {
      shown.append(QString::fromUtf8(pair.off));
    }
  }
  return shown;
}

// The on link and the off link of a setting are never both shown.
bool OneLinkOfEachPairShown(const QWidget* window) {
  for (const SwitchPair& pair : kSwitchPairs) {
    const bool on = Control<QLabel>(window, QString::fromUtf8(pair.on))->isVisible();
    const bool off = Control<QLabel>(window, QString::fromUtf8(pair.off))->isVisible();
    // Equal visibility means both links are shown or both are hidden, and either case breaks the
    // pairing.
    if (on == off) {
      return false;
    }
  }
  return true;
}

// The value fields' texts expected right after opening. Text100 holds the quote character that FOV
// and the draw lines wrap around their values, and Text210 holds the default path.
const FieldTexts kStartTexts = {
    {QStringLiteral("Text101"), QStringLiteral("0.02")},
    {QStringLiteral("Text300"), QStringLiteral("0.02")},
    {QStringLiteral("Text301"), QStringLiteral("0.05")},
    {QStringLiteral("Text400"), QStringLiteral("90")},
    {QStringLiteral("Text102"), QStringLiteral("300")},
    {QStringLiteral("Text103"), QStringLiteral("b")},
    {QStringLiteral("Text104"), QStringLiteral("0")},
    {QStringLiteral("Text105"), QStringLiteral("c")},
    {QStringLiteral("Text106"), QStringLiteral("800")},
    {QStringLiteral("Text100"), QStringLiteral("\"")},
    {QStringLiteral("Text210"), kDefaultPath},
};

}  // namespace

class TestOtherFeaturesWindow : public QObject {
  Q_OBJECT

 private slots:
  void stateAfterLoading();
  void events_data();
  void events();
  void saveNamesTheDefaultPathWhateverThePathField();
  void focusOpensOnTheUnseenClearButton();
  void tabOrder();
  void accessKeysOfUnseenButtons_data();
  void accessKeysOfUnseenButtons();
  void resizingMovesNoControl();
};

void TestOtherFeaturesWindow::stateAfterLoading() {
  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();

  QCOMPARE(window->objectName(), FormName::kOtherFeatures);
  QCOMPARE(window->windowTitle(), QStringLiteral("Step 2 - Other Features "));
  QVERIFY(window->isVisible());
  // Loading copies every script line into its slot unchanged.
  QCOMPARE(SlotTexts(window), LoadedLines());
  // The on links are shown although the slots hold the off lines.
  QCOMPARE(ShownOffLinks(window), QStringList());
  QVERIFY(OneLinkOfEachPairShown(window));
  for (const FieldText& field : kStartTexts) {
    QCOMPARE(FieldTextOf(window, field.name), field.text);
  }
  QCOMPARE(Said(session.messages), QStringList());
}

void TestOtherFeaturesWindow::events_data() {
  // Each row has field texts typed before the clicks, controls clicked in order, field texts
  // expected afterwards, off links expected to be shown in kSwitchPairs order, and the messages
  // expected.
  QTest::addColumn<FieldTexts>("before");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<FieldTexts>("after");
  QTest::addColumn<QStringList>("offLinksShown");
  QTest::addColumn<QStringList>("messages");

  const auto t = [](const char* name, const QString& text) {
    return FieldText{QString::fromUtf8(name), text};
  };
  const auto s = [](const char* text) { return QString::fromUtf8(text); };
  const QStringList none;

  // Value settings read their value field and the quote field at the click.
  QTest::addRow("Bobpitch") << FieldTexts{} << QStringList{s("Label1")}
                            << FieldTexts{t("Text10", s("seta cg_bobpitch 0.02"))} << none << none;
  // The typed value is copied verbatim, trailing space included.
  QTest::addRow("Bobpitch with a typed value")
      << FieldTexts{t("Text101", s("0.5 "))} << QStringList{s("Label1")}
      << FieldTexts{t("Text10", s("seta cg_bobpitch 0.5 "))} << none << none;
  QTest::addRow("Bobroll") << FieldTexts{t("Text300", s("0.1"))} << QStringList{s("Label5")}
                           << FieldTexts{t("Text11", s("seta cg_bobroll 0.1"))} << none << none;
  // An empty value field still writes the name followed by a space.
  QTest::addRow("Bobup empty") << FieldTexts{t("Text301", QString())} << QStringList{s("Label7")}
                               << FieldTexts{t("Text12", s("seta cg_bobup "))} << none << none;
  QTest::addRow("FOV") << FieldTexts{} << QStringList{s("Label33")}
                       << FieldTexts{t("Text13", s("seta cg_fov \"90\""))} << none << none;
  // A value of 200 is written as typed, with no clamping.
  QTest::addRow("FOV past the advised maximum")
      << FieldTexts{t("Text400", s("200"))} << QStringList{s("Label33")}
      << FieldTexts{t("Text13", s("seta cg_fov \"200\""))} << none << none;
  // The quote field's text wraps the value, so a single quote gives '90'.
  QTest::addRow("FOV quoted with the quote field")
      << FieldTexts{t("Text100", s("'"))} << QStringList{s("Label33")}
      << FieldTexts{t("Text13", s("seta cg_fov '90'"))} << none << none;
  // A value link overwrites whatever was typed into its slot.
  QTest::addRow("value link over a hand edit")
      << FieldTexts{t("Text10", s("my own line"))} << QStringList{s("Label1")}
      << FieldTexts{t("Text10", s("seta cg_bobpitch 0.02"))} << none << none;

  // Switch links turn into their partner and write their line.
  QTest::addRow("Enable Blood Marks")
      << FieldTexts{} << QStringList{s("Label2")} << FieldTexts{t("Text9", s("seta com_blood 1"))}
      << QStringList{s("Label3")} << none;
  // Clicking the on link and then its partner writes the off line and leaves the on link shown
  // again.
  QTest::addRow("Disable Blood Marks")
      << FieldTexts{} << QStringList{s("Label2"), s("Label3")}
      << FieldTexts{t("Text9", s("seta com_blood 0"))} << none << none;
  QTest::addRow("Draw Teamoverlay") << FieldTexts{} << QStringList{s("Label17")}
                                    << FieldTexts{t("Text14", s("seta cg_drawTeamOverlay \"1\""))}
                                    << QStringList{s("Label18")} << none;
  QTest::addRow("Do Not Draw Teamoverlay")
      << FieldTexts{} << QStringList{s("Label17"), s("Label18")}
      << FieldTexts{t("Text14", s("seta cg_drawTeamOverlay \"0\""))} << none << none;
  QTest::addRow("Draw 3D Icons") << FieldTexts{} << QStringList{s("Label21")}
                                 << FieldTexts{t("Text15", s("seta cg_draw3dIcons \"1\""))}
                                 << QStringList{s("Label22")} << none;
  QTest::addRow("Do Not Draw 3D Icons")
      << FieldTexts{} << QStringList{s("Label21"), s("Label22")}
      << FieldTexts{t("Text15", s("seta cg_draw3dIcons \"0\""))} << none << none;
  QTest::addRow("Draw Sun") << FieldTexts{} << QStringList{s("Label12")}
                            << FieldTexts{t("Text16", s("seta r_drawSun \"1\""))}
                            << QStringList{s("Label13")} << none;
  QTest::addRow("Do Not Draw Sun")
      << FieldTexts{} << QStringList{s("Label12"), s("Label13")}
      << FieldTexts{t("Text16", s("seta r_drawSun \"0\""))} << none << none;
  // Two switches change independently, and their off links appear in kSwitchPairs order.
  QTest::addRow("two switches at once")
      << FieldTexts{} << QStringList{s("Label2"), s("Label12")}
      << FieldTexts{t("Text9", s("seta com_blood 1")), t("Text16", s("seta r_drawSun \"1\""))}
      << QStringList{s("Label3"), s("Label13")} << none;

  // One "Clear Line" link a slot from 9 to 24.
  const char* const clearLineLinks[] = {
      "Label15", "Label9",  "Label10", "Label11", "Label14", "Label19", "Label24", "Label29",
      "Label31", "Label34", "Label42", "Label43", "Label44", "Label45", "Label46", "Label47"};
  // The counter pairs each link with its slot: Label15 clears slot 9 and Label47 clears slot 24,
  // 16 links in all.
  int slot = 9;
  for (const char* link : clearLineLinks) {
    QTest::addRow("Clear Line of slot %d", slot)
        << FieldTexts{} << QStringList{s(link)} << FieldTexts{{SlotName(slot), kEmty}} << none
        << none;
    ++slot;
  }

  const FieldTexts typedValues = {t("Text101", s("1")), t("Text300", s("2")), t("Text301", s("3")),
                                  t("Text400", s("4")), t("Text10", s("hand edit"))};
  // Default resets the four value fields to their start texts but leaves the hand edit in slot 10.
  QTest::addRow("Default restores the values, not the slots")
      << typedValues << QStringList{s("Label48")}
      << FieldTexts{t("Text101", s("0.02")), t("Text300", s("0.02")), t("Text301", s("0.05")),
                    t("Text400", s("90")), t("Text10", s("hand edit"))}
      << none << none;
  QTest::addRow("Default then Bobpitch")
      << typedValues << QStringList{s("Label48"), s("Label1")}
      << FieldTexts{t("Text10", s("seta cg_bobpitch 0.02"))} << none << none;

  // ClearFields: the link empties every value field, the button spares three.
  FieldTexts clearedByLink = AllSlots(QString());
  clearedByLink << t("Text101", QString()) << t("Text300", QString()) << t("Text301", QString())
                << t("Text400", QString()) << t("Text102", kQuillmere) << t("Text103", QString())
                << t("Text104", QString()) << t("Text105", QString()) << t("Text106", QString())
                << t("Text100", QStringLiteral("\"")) << t("Text210", kDefaultPath);
  // Turning the sun on first, with Label12, shows that clearing does not reset the switch links:
  // Label13 is still shown afterwards. Text102 is set to a fixed constant while the quote field
  // and the path keep their texts.
  QTest::addRow("Clear All Fields link")
      << FieldTexts{} << QStringList{s("Label12"), s("Label23")} << clearedByLink
      << QStringList{s("Label13")} << QStringList{kClearedMessage};
  FieldTexts clearedByButton = AllSlots(QString());
  clearedByButton << t("Text101", QString()) << t("Text300", s("0.1")) << t("Text301", s("0.2"))
                  << t("Text400", s("110")) << t("Text102", kQuillmere) << t("Text103", QString())
                  << t("Text104", QString()) << t("Text105", QString()) << t("Text106", QString())
                  << t("Text100", QStringLiteral("\"")) << t("Text210", kDefaultPath);
  // The button leaves Text300, Text301 and Text400 as typed, which is how it differs from the
  // link.
  QTest::addRow("Clear All Fields button")
      << FieldTexts{t("Text300", s("0.1")), t("Text301", s("0.2")), t("Text400", s("110"))}
      << QStringList{s("Label12"), s("Command6")} << clearedByButton << QStringList{s("Label13")}
      << QStringList{kClearedMessage};
  // Once the values are cleared, Bobpitch writes an empty value and FOV writes an empty pair of
  // quotes.
  const FieldTexts afterClearThenLinks = With(
      clearedByLink, {t("Text10", s("seta cg_bobpitch ")), t("Text13", s("seta cg_fov \"\""))});
  QTest::addRow("Clear All Fields then Bobpitch and FOV")
      << FieldTexts{} << QStringList{s("Label23"), s("Label1"), s("Label33")} << afterClearThenLinks
      << none << QStringList{kClearedMessage};
  QTest::addRow("Clear All Fields then Default")
      << FieldTexts{} << QStringList{s("Label23"), s("Label48")}
      << With(clearedByLink, {t("Text101", s("0.02")), t("Text300", s("0.02")),
                              t("Text301", s("0.05")), t("Text400", s("90"))})
      << none << QStringList{kClearedMessage};

  // Run speed for key functions 2 and 3; "&Set Run Speed 1" does nothing.
  QTest::addRow("Set Run Speed 2")
      << FieldTexts{} << QStringList{s("Command5")}
      << FieldTexts{t("Text3", s("bind b vstr speed2")), t("Text4", s("set speed2 \"g_speed 0\""))}
      << none << none;
  QTest::addRow("Set Run Speed 3 with typed fields")
      << FieldTexts{t("Text105", s("x")), t("Text106", s("1.5"))} << QStringList{s("Command7")}
      << FieldTexts{t("Text5", s("bind x vstr speed3")),
                    t("Text6", s("set speed3 \"g_speed 1.5\""))}
      << none << none;
  QTest::addRow("Set Run Speed 1")
      << FieldTexts{} << QStringList{s("Command2")} << FieldTexts{} << none << none;
}

void TestOtherFeaturesWindow::events() {
  QFETCH(FieldTexts, before);
  QFETCH(QStringList, clicks);
  QFETCH(FieldTexts, after);
  QFETCH(QStringList, offLinksShown);
  QFETCH(QStringList, messages);

  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  // This precondition makes sure each row starts from the loaded lines and not from an earlier
  // row's state.
  QCOMPARE(SlotTexts(window), LoadedLines());
  ClickAndCheckFields(window, LoadedLines(), before, clicks, after);
  // Stops after a failed field check so that later comparisons do not pile up failures caused by
  // the same cause.
  if (QTest::currentTestFailed()) {
    return;
  }
  QCOMPARE(ShownOffLinks(window), offLinksShown);
  QVERIFY(OneLinkOfEachPairShown(window));
  QCOMPARE(Said(session.messages), messages);
  QCOMPARE(session.currentForm(), FormName::kOtherFeatures);
}

void TestOtherFeaturesWindow::saveNamesTheDefaultPathWhateverThePathField() {
  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  const QString otherPath =
      QStringLiteral("C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF\\other.cfg");
  // The path field is pointed at a different file in the BaseEF folder before the save link is
  // clicked.
  Field(window, QStringLiteral("Text210"))->setText(otherPath);

  QVERIFY(Click(window, QStringLiteral("Label26")));

  QCOMPARE(Said(session.messages), QStringList{kSavedMessage});
  // After the save, both the default script and other.cfg hold the loaded lines unchanged, and the
  // saved notice is the only message.
  QCOMPARE(session.folder.readScript(), ScriptBytes(LoadedLines()));
  QFile written(session.folder.baseEfPath() + QStringLiteral("/other.cfg"));
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll(), ScriptBytes(LoadedLines()));
}

void TestOtherFeaturesWindow::focusOpensOnTheUnseenClearButton() {
  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  // The starting focus lies on Command6, so Space presses it straight away.
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command6"));

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

  QCOMPARE(Said(session.messages), QStringList{kClearedMessage});
  // The press clears Text101 and all 25 slots but leaves Text300 at its start value, as the button
  // does when clicked.
  QCOMPARE(FieldTextOf(window, QStringLiteral("Text101")), QString());
  QCOMPARE(FieldTextOf(window, QStringLiteral("Text300")), QStringLiteral("0.02"));
  QCOMPARE(SlotTexts(window), QStringList(25, QString()));
}

void TestOtherFeaturesWindow::tabOrder() {
  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));

  // The order starts and ends on Command6, proving that it wraps. The slots run downward in two
  // groups, 25 to 16 and 14 to 8, and slot 15 appears later, between Text301 and Text400.
  QStringList expected = {QStringLiteral("Command6"), QStringLiteral("Command4")};
  for (int slot = 25; slot >= 16; --slot) {
    expected << SlotName(slot);
  }
  for (int slot = 14; slot >= 8; --slot) {
    expected << SlotName(slot);
  }
  expected << QStringLiteral("Command2") << QStringLiteral("Text102") << QStringLiteral("Text101");
  for (int slot = 7; slot >= 1; --slot) {
    expected << SlotName(slot);
  }
  expected << QStringLiteral("Command1") << QStringLiteral("Command3") << QStringLiteral("Text103")
           << QStringLiteral("Text104") << QStringLiteral("Command5") << QStringLiteral("Text105")
           << QStringLiteral("Text106") << QStringLiteral("Command7") << QStringLiteral("Command9")
           << QStringLiteral("Text210") << QStringLiteral("Text300") << QStringLiteral("Text301")
           << QStringLiteral("Text15")
           << QStringLiteral("Text400")
           // The quote field has no place of its own in the order and comes last.
           << QStringLiteral("Text100") << QStringLiteral("Command6");

  // TabOrderFrom collects as many focus names as the expected list holds.
  QCOMPARE(TabOrderFrom(window, static_cast<int>(expected.size())), expected);
}

void TestOtherFeaturesWindow::accessKeysOfUnseenButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("form");
  // slot20 is the expected text of Text20 after the key, and bobRoll is the expected text of
  // Text300.
  QTest::addColumn<QString>("slot20");
  QTest::addColumn<QString>("bobRoll");
  QTest::addColumn<QStringList>("messages");

  // Both fields are edited first, so each row shows what the key keeps. Alt+C empties slot 20 but
  // keeps bob roll at 0.3. Alt+L reloads slot 20 from the file. Alt+K and Alt+B leave the window
  // with both edits intact.
  QTest::addRow("Alt+C clears, sparing bob roll")
      << int(Qt::Key_C) << FormName::kOtherFeatures << QString() << QStringLiteral("0.3")
      << QStringList{kClearedMessage};
  QTest::addRow("Alt+L loads without a message")
      << int(Qt::Key_L) << FormName::kOtherFeatures << QStringLiteral("line 20")
      << QStringLiteral("0.3") << QStringList();
  QTest::addRow("Alt+K goes to key bind functions")
      << int(Qt::Key_K) << FormName::kKeyBindFunctions << QStringLiteral("edited")
      << QStringLiteral("0.3") << QStringList();
  QTest::addRow("Alt+B goes back to the main menu")
      << int(Qt::Key_B) << FormName::kMainMenu << QStringLiteral("edited") << QStringLiteral("0.3")
      << QStringList();
}

void TestOtherFeaturesWindow::accessKeysOfUnseenButtons() {
  QFETCH(int, key);
  QFETCH(QString, form);
  QFETCH(QString, slot20);
  QFETCH(QString, bobRoll);
  QFETCH(QStringList, messages);

  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  Field(window, QStringLiteral("Text20"))->setText(QStringLiteral("edited"));
  Field(window, QStringLiteral("Text300"))->setText(QStringLiteral("0.3"));

  // The key goes to the window, not to the focused widget, so the access key is resolved across
  // the whole window.
  QTest::keyClick(window, static_cast<Qt::Key>(key), Qt::AltModifier);

  QTRY_COMPARE(session.currentForm(), form);
  // Polled because leaving or reloading may finish after the key click. The window object stays
  // readable after it is hidden.
  QTRY_COMPARE(FieldTextOf(window, QStringLiteral("Text20")), slot20);
  QCOMPARE(FieldTextOf(window, QStringLiteral("Text300")), bobRoll);
  QCOMPARE(Said(session.messages), messages);
}

void TestOtherFeaturesWindow::resizingMovesNoControl() {
  OtherFeaturesSession session;
  session.folder.writeScript(ScriptBytes(LoadedLines()));
  QWidget* window = session.open();
  // The window can be resized, unlike the main menu, yet its controls are expected to keep their
  // geometry.
  QVERIFY(window->minimumSize() != window->maximumSize());
  const QRect slotField = Field(window, QStringLiteral("Text24"))->geometry();
  const QRect outsideButton = Control<QWidget>(window, QStringLiteral("Command7"))->geometry();

  window->resize(window->width() + 200, window->height() + 100);
  // Lets resize and layout events run before the geometries are read again.
  QCoreApplication::processEvents();

  QCOMPARE(Field(window, QStringLiteral("Text24"))->geometry(), slotField);
  QCOMPARE(Control<QWidget>(window, QStringLiteral("Command7"))->geometry(), outsideButton);
}

QTEST_MAIN(TestOtherFeaturesWindow)
#include "tst_other_features_window.moc"
