#include "editor_harness.h"

#include "platform/file_error_report.h"
#include "platform/host_path.h"
#include "script/script_document.h"
#include "script/script_file.h"
#include "windows/editor_window.h"
#include "windows/view_all_lines_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

namespace {

class ViewAllLinesSession : public EditorSession {
 public:
  ViewAllLinesSession()
      : EditorSession(FormName::kViewAllLines,
                      [](Navigator& n) { return new ViewAllLinesWindow(n); }) {}
};

const FieldTexts kStartTexts = {
    {QStringLiteral("Text101"), QStringLiteral("a")},
    {QStringLiteral("Text102"), QStringLiteral("300")},
    {QStringLiteral("Text103"), QStringLiteral("b")},
    {QStringLiteral("Text104"), QStringLiteral("0")},
    {QStringLiteral("Text105"), QStringLiteral("c")},
    {QStringLiteral("Text106"), QStringLiteral("800")},
    {QStringLiteral("Text100"), kQuoteText},
    {QStringLiteral("Text210"), kDefaultScriptPath},
};

FieldTexts AllSlots(const QString& text) {
  FieldTexts texts;
  for (int slot = 1; slot <= kScriptLineCount; ++slot) {
    texts.append({SlotName(slot), text});
  }
  return texts;
}

}  // namespace

class TestViewAllLinesWindow : public QObject {
  Q_OBJECT

 private slots:
  void stateAfterLoading();
  void events_data();
  void events();
  void navigation_data();
  void navigation();
  void hiddenWindowKeepsItsStateAndDoesNotReadTheFile();
  void refreshDropsEditsAndReadsTheFileAgain();
  void saveWritesAll25Slots_data();
  void saveWritesAll25Slots();
  void saveAfterClearingWrites25EmptyLines();
  void lineWithACommaComesBackWhole();
  void typingAtOpeningGoesIntoThePathField();
  void failedLoadAtOpeningLeavesEmptySlots();
  void failedLoadChangesNoSlot();
  void failedSaveSaysNothingSaved();
  void moreThan25LinesAreAnnounced();
  void tabOrder();
  void accessKeysOfUnseenButtons_data();
  void accessKeysOfUnseenButtons();
};

void TestViewAllLinesWindow::stateAfterLoading() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();

  QCOMPARE(window->objectName(), FormName::kViewAllLines);
  QCOMPARE(window->windowTitle(), kDefaultScriptPath);
  QCOMPARE(window->minimumSize(), window->maximumSize());
  QVERIFY(window->isVisible());
  QCOMPARE(SlotTexts(window), NumberedLines());
  for (const FieldText& field : kStartTexts) {
    QCOMPARE(FieldTextOf(window, field.name), field.text);
  }
  // Lines 1 to 24 stand one under the other inside the window; 25 lies beyond.
  for (int slot = 1; slot < kScriptLineCount; ++slot) {
    QVERIFY(window->rect().contains(Field(window, SlotName(slot))->geometry().topLeft()));
  }
  QVERIFY(!window->rect().contains(Field(window, SlotName(25))->geometry().topLeft()));
  QCOMPARE(session.messages.texts(), QStringList());
}

void TestViewAllLinesWindow::events_data() {
  QTest::addColumn<FieldTexts>("before");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<FieldTexts>("after");
  QTest::addColumn<QStringList>("messages");

  const auto t = [](const char* name, const QString& text) {
    return FieldText{QString::fromUtf8(name), text};
  };
  const auto s = [](const char* text) { return QString::fromUtf8(text); };
  const QStringList none;

  QTest::addRow("Set Run Speed 1") << FieldTexts{} << QStringList{s("Command2")}
                                   << FieldTexts{t("Text1", s("bind a vstr speed1")),
                                                 t("Text2", s("set speed1 \"g_speed 300\""))}
                                   << none;
  QTest::addRow("Set Run Speed 2")
      << FieldTexts{} << QStringList{s("Command5")}
      << FieldTexts{t("Text3", s("bind b vstr speed2")), t("Text4", s("set speed2 \"g_speed 0\""))}
      << none;
  QTest::addRow("Set Run Speed 3") << FieldTexts{} << QStringList{s("Command7")}
                                   << FieldTexts{t("Text5", s("bind c vstr speed3")),
                                                 t("Text6", s("set speed3 \"g_speed 800\""))}
                                   << none;
  QTest::addRow("Set Run Speed 2 reads its fields and the quote field at the click")
      << FieldTexts{t("Text103", s(" q ")), t("Text104", s("1000")), t("Text100", s("'"))}
      << QStringList{s("Command5")}
      << FieldTexts{t("Text3", s("bind  q  vstr speed2")),
                    t("Text4", s("set speed2 'g_speed 1000'"))}
      << none;
  QTest::addRow("Set Run Speed 1 over a hand edit")
      << FieldTexts{t("Text2", s("my own line"))} << QStringList{s("Command2")}
      << FieldTexts{t("Text1", s("bind a vstr speed1")),
                    t("Text2", s("set speed1 \"g_speed 300\""))}
      << none;

  FieldTexts cleared = AllSlots(QString());
  cleared << t("Text101", QString()) << t("Text102", kClearedFieldText) << t("Text103", QString())
          << t("Text104", QString()) << t("Text105", QString()) << t("Text106", QString())
          << t("Text100", kQuoteText) << t("Text210", kDefaultScriptPath);
  QTest::addRow("Clear Fields") << FieldTexts{} << QStringList{s("Label23")} << cleared
                                << QStringList{kFieldsClearedText};
  QTest::addRow("&Clear All Fields")
      << FieldTexts{} << QStringList{s("Command6")} << cleared << QStringList{kFieldsClearedText};
  FieldTexts clearedThenRunSpeed1 = AllSlots(QString());
  clearedThenRunSpeed1[0].text = s("bind  vstr speed1");
  clearedThenRunSpeed1[1].text = s("set speed1 \"g_speed -- Quillmere --\"");
  QTest::addRow("Clear Fields then Set Run Speed 1")
      << FieldTexts{} << QStringList{s("Label23"), s("Command2")} << clearedThenRunSpeed1
      << QStringList{kFieldsClearedText};

  const FieldTexts editsBeforeLoad = {t("Text1", s("edited")), t("Text9", s("edited")),
                                      t("Text25", s("edited")), t("Text101", s("k")),
                                      t("Text106", s("5"))};
  const FieldTexts afterLoad = {t("Text1", s("line 1")), t("Text9", s("line 9")),
                                t("Text25", s("line 25")), t("Text101", s("k")),
                                t("Text106", s("5"))};
  QTest::addRow("Load Script") << editsBeforeLoad << QStringList{s("Label25")} << afterLoad
                               << QStringList{kScriptLoadedText};
  QTest::addRow("&Load Script") << editsBeforeLoad << QStringList{s("Command9")} << afterLoad
                                << none;

  QTest::addRow("Save Script") << FieldTexts{} << QStringList{s("Label26")} << FieldTexts{}
                               << QStringList{kScriptSavedText};
  QTest::addRow("&Save Script") << FieldTexts{} << QStringList{s("Command1")} << FieldTexts{}
                                << QStringList{kScriptSavedText};
}

void TestViewAllLinesWindow::events() {
  QFETCH(FieldTexts, before);
  QFETCH(QStringList, clicks);
  QFETCH(FieldTexts, after);
  QFETCH(QStringList, messages);

  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  SetFieldTexts(window, before);

  for (const QString& control : clicks) {
    Click(window, control);
  }

  // A slot the row names holds the text it gives; every other slot holds
  // what it held before the clicks.
  QStringList expectedSlots = NumberedLines();
  for (const FieldTexts& texts : {before, after}) {
    for (const FieldText& field : texts) {
      for (int slot = 1; slot <= kScriptLineCount; ++slot) {
        if (field.name == SlotName(slot)) {
          expectedSlots[slot - 1] = field.text;
        }
      }
    }
  }
  QCOMPARE(SlotTexts(window), expectedSlots);
  for (const FieldText& field : after) {
    QCOMPARE(FieldTextOf(window, field.name), field.text);
  }
  QCOMPARE(session.messages.texts(), messages);
  QCOMPARE(session.currentForm(), FormName::kViewAllLines);
}

void TestViewAllLinesWindow::navigation_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("target");

  QTest::addRow("Back To Main") << QStringLiteral("Label27") << FormName::kMainMenu;
  QTest::addRow("&Back To Main") << QStringLiteral("Command3") << FormName::kMainMenu;
  QTest::addRow("Key Bind Functions") << QStringLiteral("Label1") << FormName::kKeyBindFunctions;
  QTest::addRow("&Key Bind Functions") << QStringLiteral("Command4") << FormName::kKeyBindFunctions;
  QTest::addRow("Other Features") << QStringLiteral("Label2") << FormName::kOtherFeatures;
  QTest::addRow("title bar") << QString() << FormName::kMainMenu;
}

void TestViewAllLinesWindow::navigation() {
  QFETCH(QString, control);
  QFETCH(QString, target);

  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  session.open();
  LeaveAndCheckKept(session, control, target);
}

void TestViewAllLinesWindow::hiddenWindowKeepsItsStateAndDoesNotReadTheFile() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  Field(window, QStringLiteral("Text9"))->setText(QStringLiteral("edited"));
  Field(window, QStringLiteral("Text104"))->setText(QStringLiteral("42"));
  Field(window, QStringLiteral("Text210"))->setText(QStringLiteral("C:\\elsewhere.cfg"));
  const QStringList slotsLeft = SlotTexts(window);

  Click(window, QStringLiteral("Label27"));
  session.folder.writeScript(ScriptBytes(NumberedLines(QStringLiteral("new "))));
  session.navigator.switchWindow(FormName::kViewAllLines);

  QCOMPARE(session.navigator.currentWindow(), window);
  QVERIFY(window->isVisible());
  QCOMPARE(SlotTexts(window), slotsLeft);
  QCOMPARE(FieldTextOf(window, QStringLiteral("Text104")), QStringLiteral("42"));
  QCOMPARE(FieldTextOf(window, QStringLiteral("Text210")), QStringLiteral("C:\\elsewhere.cfg"));
  QCOMPARE(session.messages.texts(), QStringList());
}

void TestViewAllLinesWindow::refreshDropsEditsAndReadsTheFileAgain() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QPointer<QWidget> window = session.open();
  Field(window, QStringLiteral("Text9"))->setText(QStringLiteral("edited"));
  Field(window, QStringLiteral("Text101"))->setText(QStringLiteral("k"));
  const QStringList newLines = NumberedLines(QStringLiteral("new "));
  session.folder.writeScript(ScriptBytes(newLines));

  Click(window, QStringLiteral("Label20"));
  DeleteClosedWindows();

  QVERIFY(window == nullptr);
  QWidget* renewed = session.navigator.currentWindow();
  QVERIFY(renewed != nullptr);
  QCOMPARE(renewed->objectName(), FormName::kViewAllLines);
  QVERIFY(renewed->isVisible());
  QCOMPARE(SlotTexts(renewed), newLines);
  for (const FieldText& field : kStartTexts) {
    QCOMPARE(FieldTextOf(renewed, field.name), field.text);
  }
  QCOMPARE(session.messages.texts(), QStringList{QStringLiteral("Refreshed")});
}

void TestViewAllLinesWindow::saveWritesAll25Slots_data() {
  QTest::addColumn<QString>("control");
  QTest::addRow("Save Script") << QStringLiteral("Label26");
  QTest::addRow("&Save Script") << QStringLiteral("Command1");
}

void TestViewAllLinesWindow::saveWritesAll25Slots() {
  QFETCH(QString, control);

  ViewAllLinesSession session;
  QStringList lines = NumberedLines();
  lines[24] = QStringLiteral("bind x \"say the last line\"");
  session.folder.writeScript(ScriptBytes(lines));
  QWidget* window = session.open();
  Field(window, QStringLiteral("Text17"))->setText(QStringLiteral("seta cg_fov 110"));

  Click(window, control);

  // Slot 25 is never seen, yet goes back to the file as it was loaded.
  lines[16] = QStringLiteral("seta cg_fov 110");
  QCOMPARE(session.folder.readScript(), ScriptBytes(lines));
  QCOMPARE(session.messages.texts(), QStringList{kScriptSavedText});
}

void TestViewAllLinesWindow::saveAfterClearingWrites25EmptyLines() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();

  Click(window, QStringLiteral("Label23"));
  Click(window, QStringLiteral("Label26"));

  QCOMPARE(session.folder.readScript(), QByteArray("\r\n").repeated(kScriptLineCount));
  QCOMPARE(session.messages.texts(), (QStringList{kFieldsClearedText, kScriptSavedText}));
}

void TestViewAllLinesWindow::lineWithACommaComesBackWhole() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QLineEdit* slot17 = Field(window, QStringLiteral("Text17"));
  slot17->clear();
  const QString line = QStringLiteral("bind x \"say hi, all\"");
  QTest::keyClicks(slot17, line);
  QCOMPARE(slot17->text(), line);

  Click(window, QStringLiteral("Label26"));
  Click(window, QStringLiteral("Label25"));

  QStringList expected = NumberedLines();
  expected[16] = line;
  QCOMPARE(session.folder.readScript(), ScriptBytes(expected));
  QCOMPARE(SlotTexts(window), expected);
  QCOMPARE(session.messages.texts(), (QStringList{kScriptSavedText, kScriptLoadedText}));
}

void TestViewAllLinesWindow::typingAtOpeningGoesIntoThePathField() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text210"));

  // The keys replace the path; saving then writes where it now points, while
  // the caption and the message still name the default script.
  const QString otherFile = session.folder.baseEfPath() + QStringLiteral("/mine.cfg");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), otherFile);
  Click(window, QStringLiteral("Label26"));

  QCOMPARE(FieldTextOf(window, QStringLiteral("Text210")), otherFile);
  QFile written(otherFile);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll(), ScriptBytes(NumberedLines()));
  QCOMPARE(window->windowTitle(), kDefaultScriptPath);
  QCOMPARE(session.messages.texts(), QStringList{kScriptSavedText});
}

void TestViewAllLinesWindow::failedLoadAtOpeningLeavesEmptySlots() {
  ViewAllLinesSession session;
  const LoadOutcome outcome = LoadScript(HostPathFor(kDefaultScriptPath));
  QVERIFY(std::holds_alternative<ScriptFileError>(outcome));
  const ScriptFileError error = std::get<ScriptFileError>(outcome);
  QCOMPARE(error.number, ScriptFileErrorNumber::kFileNotFound);

  QWidget* window = session.open();

  QCOMPARE(session.messages.messages.size(), 1);
  QCOMPARE(session.messages.messages.front().title, kProgramTitle);
  QCOMPARE(session.messages.texts(), QStringList{FileErrorReportText(error, kDefaultScriptPath)});
  QCOMPARE(session.currentForm(), FormName::kViewAllLines);
  QVERIFY(window->isVisible());
  QCOMPARE(SlotTexts(window), QStringList(kScriptLineCount, QString()));
}

void TestViewAllLinesWindow::failedLoadChangesNoSlot() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  Field(window, QStringLiteral("Text9"))->setText(QStringLiteral("edited"));
  const QStringList slotsBefore = SlotTexts(window);
  session.folder.writeScript(ScriptBytes(NumberedLines(QStringLiteral("short "), 24)));
  const LoadOutcome outcome = LoadScript(HostPathFor(kDefaultScriptPath));
  QVERIFY(std::holds_alternative<ScriptFileError>(outcome));

  Click(window, QStringLiteral("Label25"));

  QCOMPARE(SlotTexts(window), slotsBefore);
  QCOMPARE(session.messages.texts(), QStringList{FileErrorReportText(
                                         std::get<ScriptFileError>(outcome), kDefaultScriptPath)});
}

void TestViewAllLinesWindow::failedSaveSaysNothingSaved() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  session.folder.removeBaseEf();

  Click(window, QStringLiteral("Command1"));

  QCOMPARE(session.messages.messages.size(), 1);
  QCOMPARE(session.messages.messages.front().title, kProgramTitle);
  QVERIFY(session.messages.texts().front().contains(kDefaultScriptPath));
  QVERIFY(!QFileInfo::exists(session.folder.baseEfPath()));
  QCOMPARE(SlotTexts(window), NumberedLines());
}

void TestViewAllLinesWindow::moreThan25LinesAreAnnounced() {
  ViewAllLinesSession session;
  const QStringList lines = NumberedLines(QStringLiteral("line "), 26);
  session.folder.writeScript(ScriptBytes(lines));

  QWidget* window = session.open();
  QCOMPARE(SlotTexts(window), lines.first(kScriptLineCount));
  QCOMPARE(session.messages.texts(), QStringList{kMoreThan25LinesText});

  session.messages.messages.clear();
  Click(window, QStringLiteral("Command9"));
  QCOMPARE(session.messages.texts(), QStringList{kMoreThan25LinesText});
}

void TestViewAllLinesWindow::tabOrder() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));

  QStringList expected = {
      QStringLiteral("Text210"), QStringLiteral("Command9"), QStringLiteral("Command7"),
      QStringLiteral("Text106"), QStringLiteral("Text105"),  QStringLiteral("Command5"),
      QStringLiteral("Text104"), QStringLiteral("Text103"),  QStringLiteral("Command3"),
      QStringLiteral("Text100"), QStringLiteral("Command1")};
  for (int slot = 1; slot <= 7; ++slot) {
    expected << SlotName(slot);
  }
  expected << QStringLiteral("Text101") << QStringLiteral("Text102") << QStringLiteral("Command2");
  for (int slot = 8; slot <= 14; ++slot) {
    expected << SlotName(slot);
  }
  for (int slot = 16; slot <= 25; ++slot) {
    expected << SlotName(slot);
  }
  expected << QStringLiteral("Command4") << QStringLiteral("Command6") << QStringLiteral("Text15")
           << QStringLiteral("Text210");

  QCOMPARE(TabOrderFrom(window, static_cast<int>(expected.size())), expected);
}

void TestViewAllLinesWindow::accessKeysOfUnseenButtons_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("slot9");
  QTest::addColumn<QStringList>("messages");

  QTest::addRow("Alt+C clears") << int(Qt::Key_C) << FormName::kViewAllLines << QString()
                                << QStringList{kFieldsClearedText};
  QTest::addRow("Alt+L loads without a message")
      << int(Qt::Key_L) << FormName::kViewAllLines << QStringLiteral("line 9") << QStringList();
  QTest::addRow("Alt+K goes to key bind functions")
      << int(Qt::Key_K) << FormName::kKeyBindFunctions << QStringLiteral("edited") << QStringList();
  QTest::addRow("Alt+B goes back to the main menu")
      << int(Qt::Key_B) << FormName::kMainMenu << QStringLiteral("edited") << QStringList();
}

void TestViewAllLinesWindow::accessKeysOfUnseenButtons() {
  QFETCH(int, key);
  QFETCH(QString, form);
  QFETCH(QString, slot9);
  QFETCH(QStringList, messages);

  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  Field(window, QStringLiteral("Text9"))->setText(QStringLiteral("edited"));

  QTest::keyClick(window, static_cast<Qt::Key>(key), Qt::AltModifier);

  QTRY_COMPARE(session.currentForm(), form);
  QTRY_COMPARE(FieldTextOf(window, QStringLiteral("Text9")), slot9);
  QCOMPARE(session.messages.texts(), messages);
}

QTEST_MAIN(TestViewAllLinesWindow)
#include "tst_view_all_lines_window.moc"
