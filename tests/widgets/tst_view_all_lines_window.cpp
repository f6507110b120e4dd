/*
 * Drives the view-all-lines window through an EditorSession whose factory builds it, seeding the
 * session folder's script with NumberedLines before each window opens. Every test then acts by
 * clicks, typed keys or Alt access keys, and reads back field texts, the script file, the messages
 * the session recorded and which form is current. events is data-driven: each row sets fields,
 * clicks controls in order, and lists the field texts and messages expected afterwards.
 */
#include "editor_harness.h"

#include "windows/view_all_lines_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

namespace {

// Opening this session shows a ViewAllLinesWindow built on the session's Navigator, under the
// kViewAllLines form name.
class ViewAllLinesSession : public EditorSession {
 public:
  ViewAllLinesSession()
      : EditorSession(FormName::kViewAllLines,
                      [](Navigator& n) { return new ViewAllLinesWindow(n); }) {}
};

// Texts the non-slot fields hold right after loading: three key and speed pairs used by the
// run-speed buttons, the quote character in Text100 and the script path in Text210.
const FieldTexts kStartTexts = {
    {QStringLiteral("Text101"), QStringLiteral("a")},
    {QStringLiteral("Text102"), QStringLiteral("300")},
    {QStringLiteral("Text103"), QStringLiteral("b")},
    {QStringLiteral("Text104"), QStringLiteral("0")},
    {QStringLiteral("Text105"), QStringLiteral("c")},
    {QStringLiteral("Text106"), QStringLiteral("800")},
    {QStringLiteral("Text100"), QStringLiteral("\"")},
    {QStringLiteral("Text210"), kDefaultPath},
};

}  // namespace

class TestViewAllLinesWindow : public QObject {
  Q_OBJECT

 private slots:
  void stateAfterLoading();
  void events_data();
  void events();
  void saveAfterClearingWrites25EmptyLines();
  void lineWithACommaComesBackWhole();
  void typingAtOpeningGoesIntoThePathField();
  void tabOrder();
  void accessKeysOfUnseenButtons_data();
  void accessKeysOfUnseenButtons();
};

void TestViewAllLinesWindow::stateAfterLoading() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();

  QCOMPARE(window->objectName(), FormName::kViewAllLines);
  QCOMPARE(window->windowTitle(), kDefaultPath);
  QCOMPARE(window->minimumSize(), window->maximumSize());
  QVERIFY(window->isVisible());
  // The loaded file fills the slots in order, one line per slot.
  QCOMPARE(SlotTexts(window), NumberedLines());
  for (const FieldText& field : kStartTexts) {
    QCOMPARE(FieldTextOf(window, field.name), field.text);
  }
  // Lines 1 to 24 stand one under the other inside the window; 25 lies beyond.
  for (int slot = 1; slot < 25; ++slot) {
    QVERIFY(window->rect().contains(Field(window, SlotName(slot))->geometry().topLeft()));
  }
  QVERIFY(!window->rect().contains(Field(window, SlotName(25))->geometry().topLeft()));
  // Loading at opening posts no message, unlike the Label25 load in lineWithACommaComesBackWhole.
  QCOMPARE(Said(session.messages), QStringList());
}

void TestViewAllLinesWindow::events_data() {
  QTest::addColumn<FieldTexts>("before");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<FieldTexts>("after");
  QTest::addColumn<QStringList>("messages");

  // t and s only shorten the rows below; names and texts are UTF-8 literals.
  const auto t = [](const char* name, const QString& text) {
    return FieldText{QString::fromUtf8(name), text};
  };
  const auto s = [](const char* text) { return QString::fromUtf8(text); };
  const QStringList none;

  // Each run-speed button builds a bind line and a set line into its own pair of slots from its
  // key and speed fields, wrapping the speed command in the quote character; here "a" and "300"
  // give the two lines shown.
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
  // Fields are read when the button is clicked, not at loading: the key " q " keeps its spaces,
  // giving two spaces on each side, and the quote field's ' replaces the double quote.
  QTest::addRow("Set Run Speed 2 reads its fields and the quote field at the click")
      << FieldTexts{t("Text103", s(" q ")), t("Text104", s("1000")), t("Text100", s("'"))}
      << QStringList{s("Command5")}
      << FieldTexts{t("Text3", s("bind  q  vstr speed2")),
                    t("Text4", s("set speed2 'g_speed 1000'"))}
      << none;
  // A button overwrites its slots whatever the user typed there.
  QTest::addRow("Set Run Speed 1 over a hand edit")
      << FieldTexts{t("Text2", s("my own line"))} << QStringList{s("Command2")}
      << FieldTexts{t("Text1", s("bind a vstr speed1")),
                    t("Text2", s("set speed1 \"g_speed 300\""))}
      << none;

  // Clearing empties every slot and every key and speed field except Text102, which takes the
  // kQuillmere text, while the quote field and the path keep their values.
  FieldTexts cleared = AllSlots(QString());
  cleared << t("Text101", QString()) << t("Text102", kQuillmere) << t("Text103", QString())
          << t("Text104", QString()) << t("Text105", QString()) << t("Text106", QString())
          << t("Text100", QStringLiteral("\"")) << t("Text210", kDefaultPath);
  QTest::addRow("Clear Fields") << FieldTexts{} << QStringList{s("Label23")} << cleared
                                << QStringList{kClearedMessage};
  // The label and the access-keyed button clear identically and post the same message.
  QTest::addRow("&Clear All Fields")
      << FieldTexts{} << QStringList{s("Command6")} << cleared << QStringList{kClearedMessage};
  FieldTexts clearedThenRunSpeed1 = AllSlots(QString());
  // After a clear, Command2 reads an empty key, leaving two spaces between bind and vstr, and
  // wraps the placeholder left in Text102 as the speed; only the first two entries differ from the
  // all-empty slot list.
  clearedThenRunSpeed1[0].text = s("bind  vstr speed1");
  clearedThenRunSpeed1[1].text = s("set speed1 \"g_speed -- Quillmere --\"");
  QTest::addRow("Clear Fields then Set Run Speed 1")
      << FieldTexts{} << QStringList{s("Label23"), s("Command2")} << clearedThenRunSpeed1
      << QStringList{kClearedMessage};
}

void TestViewAllLinesWindow::events() {
  QFETCH(FieldTexts, before);
  QFETCH(QStringList, clicks);
  QFETCH(FieldTexts, after);
  QFETCH(QStringList, messages);

  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  ClickAndCheckFields(window, NumberedLines(), before, clicks, after);
  // QCOMPARE inside a helper returns only from the helper, so this check stops the row before
  // comparing messages against a state that already failed.
  if (QTest::currentTestFailed()) {
    return;
  }
  QCOMPARE(Said(session.messages), messages);
  // None of these clicks leave the form.
  QCOMPARE(session.currentForm(), FormName::kViewAllLines);
}

void TestViewAllLinesWindow::saveAfterClearingWrites25EmptyLines() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();

  QVERIFY(Click(window, QStringLiteral("Label23")));
  QVERIFY(Click(window, QStringLiteral("Label26")));

  // Label23 clears and Label26 saves; each of the 25 slots is written followed by CRLF, so empty
  // slots give 25 bare line ends.
  QCOMPARE(session.folder.readScript(), QByteArray("\r\n").repeated(25));
  QCOMPARE(Said(session.messages), (QStringList{kClearedMessage, kSavedMessage}));
}

void TestViewAllLinesWindow::lineWithACommaComesBackWhole() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QLineEdit* slot17 = Field(window, QStringLiteral("Text17"));
  slot17->clear();
  const QString line = QStringLiteral("bind x \"say hi, all\"");
  // The line holds a comma and quotes, and is typed key by key as a user would enter it.
  QTest::keyClicks(slot17, line);
  QCOMPARE(slot17->text(), line);

  // Save then load, so the slots come back from the file just written.
  QVERIFY(Click(window, QStringLiteral("Label26")));
  QVERIFY(Click(window, QStringLiteral("Label25")));

  QStringList expected = NumberedLines();
  // Slot 17 is index 16 of the zero-based list; both the file and the reloaded slots must hold the
  // line unsplit.
  expected[16] = line;
  QCOMPARE(session.folder.readScript(), ScriptBytes(expected));
  QCOMPARE(SlotTexts(window), expected);
  QCOMPARE(Said(session.messages), (QStringList{kSavedMessage, kLoadedMessage}));
}

void TestViewAllLinesWindow::typingAtOpeningGoesIntoThePathField() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  // Text210 holds focus at opening, so keys typed before any click edit the path.
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text210"));

  // The keys replace the path; saving then writes where it now points, while
  // the caption and the message still name the default script.
  const QString otherFile = session.folder.baseEfPath() + QStringLiteral("/mine.cfg");
  // Ctrl+A selects the whole path so the typed text replaces it rather than extending it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), otherFile);
  QVERIFY(Click(window, QStringLiteral("Label26")));

  QCOMPARE(FieldTextOf(window, QStringLiteral("Text210")), otherFile);
  QFile written(otherFile);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll(), ScriptBytes(NumberedLines()));
  // The caption stays on the path loaded at opening.
  QCOMPARE(window->windowTitle(), kDefaultPath);
  QCOMPARE(Said(session.messages), QStringList{kSavedMessage});
}

void TestViewAllLinesWindow::tabOrder() {
  ViewAllLinesSession session;
  session.folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session.open();
  QVERIFY(QTest::qWaitForWindowActive(window));

  // Expected focus chain from Text210: the speed groups run upward from Command9 to Command1, then
  // slots 1 to 7, the first key pair and Command2, slots 8 to 14 and 16 to 25, and Text15 comes
  // late, after Command4 and Command6.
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
  // Repeating Text210 at the end checks that tabbing wraps back to where the chain began.
  expected << QStringLiteral("Command4") << QStringLiteral("Command6") << QStringLiteral("Text15")
           << QStringLiteral("Text210");

  QCOMPARE(TabOrderFrom(window, static_cast<int>(expected.size())), expected);
}

void TestViewAllLinesWindow::accessKeysOfUnseenButtons_data() {
  // The key is stored as an int and cast back to Qt::Key at use.
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("slot9");
  QTest::addColumn<QStringList>("messages");

  // Text9 is set to "edited" before the key, so slot9 shows what each key did to the slots:
  // emptied, reloaded from the file, or left alone when the form changes.
  QTest::addRow("Alt+C clears") << int(Qt::Key_C) << FormName::kViewAllLines << QString()
                                << QStringList{kClearedMessage};
  // Unlike Label25, the access-key load posts no message.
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

  // QTRY_COMPARE keeps processing events until the values match or a timeout passes, so a form
  // change or field update that lands later in the event loop still passes.
  QTRY_COMPARE(session.currentForm(), form);
  QTRY_COMPARE(FieldTextOf(window, QStringLiteral("Text9")), slot9);
  QCOMPARE(Said(session.messages), messages);
}

QTEST_MAIN(TestViewAllLinesWindow)
#include "tst_view_all_lines_window.moc"
