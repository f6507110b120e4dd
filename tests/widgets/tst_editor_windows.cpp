// What the three editor windows do alike: load, save, refresh, leave and come
// back, and fail to read or write. One row a window and control.

#include "editor_harness.h"

#include "windows/key_bind_window.h"
#include "windows/other_features_window.h"
#include "windows/view_all_lines_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <sys/resource.h>
#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Picks the window type by form name: Key Bind Functions and Other Features get their own classes,
// and any other name falls back to ViewAllLinesWindow. The session holds the folder, messages and
// navigator each test reads, and the unique_ptr ends them all with the test.
std::unique_ptr<EditorSession> SessionFor(const QString& form) {
  if (form == FormName::kKeyBindFunctions) {
    return std::make_unique<EditorSession>(form, [](Navigator& n) { return new KeyBindWindow(n); });
  }
  if (form == FormName::kOtherFeatures) {
    return std::make_unique<EditorSession>(form,
                                           [](Navigator& n) { return new OtherFeaturesWindow(n); });
  }
  return std::make_unique<EditorSession>(form,
                                         [](Navigator& n) { return new ViewAllLinesWindow(n); });
}

// How the script stands when the window reads or writes it.
enum class Script { Whole, Missing, FolderMissing, TwentyFourLines, PathNamesTheFolder, DiskFull };

// Each failure report is this title, a '|' and the error text, then a blank line and the path
// involved, matching the "kind|text" form that kMoreThan25Message shows with its Information
// prefix.
const QString kReportTitle = u"Elite Force Zorvandel 1.0|"_s;
// A missing script, a missing folder and a script of only 24 lines all report against
// kDefaultPath, the path a window starts with.
const QString kNotFoundReport = kReportTitle + u"Error 53: File not found\n\n"_s + kDefaultPath;
const QString kNoFolderReport = kReportTitle + u"Error 76: Path not found\n\n"_s + kDefaultPath;
const QString kShortReport =
    kReportTitle + u"Error 62: Input past end of file\n\n"_s + kDefaultPath;
const QString kGameFolderPath =
    u"C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF"_s;
// A save whose path names the folder itself reports that folder's path instead of kDefaultPath.
const QString kGameFolderReport =
    kReportTitle + u"Error 75: Path/File access error\n\n"_s + kGameFolderPath;
const QString kDiskFullReport = kReportTitle + u"Error 61: Disk full\n\n"_s + kDefaultPath;
const QString kMoreThan25Message =
    u"Information|The script holds more than 25 lines. This program shows its first 25 lines; "
    "saving keeps the lines after them as they are."_s;

// The Key Bind Functions window keeps its script path in Text120; the other two windows keep it in
// Text210.
QString PathFieldOf(const QString& form) {
  return form == FormName::kKeyBindFunctions ? u"Text120"_s : u"Text210"_s;
}

// Only Missing, FolderMissing and TwentyFourLines change the folder here. PathNamesTheFolder and
// DiskFull leave the script whole; their failures come from typing the folder path into the path
// field and from FileSizeLimit in failedSaveLeavesTheFileAsItWas.
void Prepare(GameFolder& folder, Script script) {
  switch (script) {
    case Script::Whole:
    case Script::PathNamesTheFolder:
    case Script::DiskFull:
      break;
    case Script::Missing:
      QFile::remove(folder.scriptPath());
      break;
    case Script::FolderMissing:
      folder.removeBaseEf();
      break;
    case Script::TwentyFourLines:
      // Twenty-four lines, one fewer than the 25 a window reads, so reading the file yields the
      // "Input past end of file" report.
      folder.writeScript(ScriptBytes(NumberedLines(u"short "_s, 24)));
      break;
  }
}

// Makes writes past 64 bytes fail, as on a full disk, while it lives.
class FileSizeLimit {
 public:
  // Does nothing when off, so a test can always make one and pass its condition. When on, it saves
  // the current limits for the destructor before lowering them.
  explicit FileSizeLimit(bool on) : on_(on) {
    if (!on_) {
      return;
    }
    getrlimit(RLIMIT_FSIZE, &previous_);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the test
    // process with that signal.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowers only the soft limit, to 64 bytes, and keeps the hard limit, so the destructor can
    // raise the soft limit back.
    const rlimit limited{64, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // Restores the saved limits only if the constructor changed them; it runs as the scope around
  // the click ends, before the test reads the file back.
  ~FileSizeLimit() {
    if (on_) {
      setrlimit(RLIMIT_FSIZE, &previous_);
    }
  }
  // Copies are deleted so that only one object restores the saved limits, and only once.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  bool on_;
  // Limits read by getrlimit when on; left zeroed when off and then never used.
  rlimit previous_{};
};

}  // namespace

// Lets Script serve as a column type in QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Script)

class EditorWindowsTest final : public QObject {
  Q_OBJECT

 private slots:
  // Each test has a _data slot filling its rows, and QtTest runs the test once for each row.
  void saveWritesAll25Slots_data();
  void saveWritesAll25Slots();
  void loadReplacesTheSlotsAndNothingElse_data();
  void loadReplacesTheSlotsAndNothingElse();
  void refreshDropsEditsAndReadsTheFileAgain_data();
  void refreshDropsEditsAndReadsTheFileAgain();
  void leavingOnlyHidesTheWindow_data();
  void leavingOnlyHidesTheWindow();
  void failedReadAtOpeningLeavesEmptySlots_data();
  void failedReadAtOpeningLeavesEmptySlots();
  void failedLoadChangesNoSlot_data();
  void failedLoadChangesNoSlot();
  void failedSaveLeavesTheFileAsItWas_data();
  void failedSaveLeavesTheFileAsItWas();
  void moreThan25LinesAreAnnounced_data();
  void moreThan25LinesAreAnnounced();
};

void EditorWindowsTest::saveWritesAll25Slots_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  for (const QString& form :
       {FormName::kKeyBindFunctions, FormName::kViewAllLines, FormName::kOtherFeatures}) {
    // Two rows per window, because both the Label26 caption and the Command1 button save.
    QTest::addRow("%s Save Script", qPrintable(form)) << form << u"Label26"_s;
    QTest::addRow("%s &Save Script", qPrintable(form)) << form << u"Command1"_s;
  }
}

void EditorWindowsTest::saveWritesAll25Slots() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  const auto session = SessionFor(form);
  QStringList lines = NumberedLines();
  // Index 24 is slot 25, given a distinct line so that its trip back to the file shows; only slot
  // 17 is typed into.
  lines[24] = u"bind x \"say the last line\""_s;
  session->folder.writeScript(ScriptBytes(lines));
  QWidget* window = session->open();
  Field(window, u"Text17"_s)->setText(u"seta cg_fov 110"_s);

  QVERIFY(Click(window, control));

  // Slot 25 is never seen, yet goes back to the file as it was loaded.
  const QStringList written = {u"line 1"_s,
                               u"line 2"_s,
                               u"line 3"_s,
                               u"line 4"_s,
                               u"line 5"_s,
                               u"line 6"_s,
                               u"line 7"_s,
                               u"line 8"_s,
                               u"line 9"_s,
                               u"line 10"_s,
                               u"line 11"_s,
                               u"line 12"_s,
                               u"line 13"_s,
                               u"line 14"_s,
                               u"line 15"_s,
                               u"line 16"_s,
                               u"seta cg_fov 110"_s,
                               u"line 18"_s,
                               u"line 19"_s,
                               u"line 20"_s,
                               u"line 21"_s,
                               u"line 22"_s,
                               u"line 23"_s,
                               u"line 24"_s,
                               u"bind x \"say the last line\""_s};
  // The file must equal the loaded lines with only index 16, slot 17, replaced.
  QCOMPARE(session->folder.readScript(), ScriptBytes(written));
  QCOMPARE(Said(session->messages), QStringList{kSavedMessage});
  // Saving leaves the same window current.
  QCOMPARE(session->currentForm(), form);
}

void EditorWindowsTest::loadReplacesTheSlotsAndNothingElse_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QStringList>("setup");  // clicked first
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("ownField");   // typed into, and kept by the load
  QTest::addColumn<QStringList>("shown");  // what the setup showed, and the load keeps
  QTest::addColumn<QStringList>("messages");

  const QString step1 = FormName::kKeyBindFunctions;
  const QString step2 = FormName::kOtherFeatures;
  const QString step3 = FormName::kViewAllLines;
  const QStringList loaded = {kLoadedMessage};
  // The setup clicks open panels listed in shown; the load must leave them visible and keep
  // ownField, which is not one of the 25 slots, at its typed text.
  QTest::addRow("Form2 Load Script keeps panel 3 and the path")
      << step1 << QStringList{u"Label21"_s, u"Label28"_s} << u"Label25"_s << u"Text106"_s
      << QStringList{u"Label15"_s, u"Text105"_s, u"Text120"_s, u"Label29"_s} << loaded;
  QTest::addRow("Form2 Load To View Step 2 keeps the photon jump and the legend")
      << step1 << QStringList{u"Label22"_s, u"Label24"_s} << u"Label49"_s << u"Text200"_s
      << QStringList{u"Label10"_s, u"Text200"_s, u"Label30"_s, u"Label38"_s} << loaded;
  QTest::addRow("Form3 Load Script")
      << step3 << QStringList() << u"Label25"_s << u"Text106"_s << QStringList() << loaded;
  // Command9 rows expect no message, while the label rows expect kLoadedMessage.
  QTest::addRow("Form3 &Load Script says nothing")
      << step3 << QStringList() << u"Command9"_s << u"Text101"_s << QStringList() << QStringList();
  QTest::addRow("Form4 Load Script keeps the switch links")
      << step2 << QStringList{u"Label12"_s, u"Label2"_s} << u"Label25"_s << u"Text300"_s
      << QStringList{u"Label13"_s, u"Label3"_s} << loaded;
  QTest::addRow("Form4 Load To View Step 1")
      << step2 << QStringList() << u"Label49"_s << u"Text102"_s << QStringList() << loaded;
  QTest::addRow("Form4 &Load Script says nothing")
      << step2 << QStringList() << u"Command9"_s << u"Text103"_s << QStringList() << QStringList();
}

void EditorWindowsTest::loadReplacesTheSlotsAndNothingElse() {
  QFETCH(QString, form);
  QFETCH(QStringList, setup);
  QFETCH(QString, control);
  QFETCH(QString, ownField);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, messages);
  const auto session = SessionFor(form);
  session->folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session->open();
  for (const QString& name : setup) {
    QVERIFY2(Click(window, name), qPrintable(name));
  }
  // Slots 1, 9 and 25 are edited and the file is rewritten with "new " lines before the click, so
  // matching NumberedLines("new ") shows the slots came from the new file and no edit survived.
  for (const QString& slot : {u"Text1"_s, u"Text9"_s, u"Text25"_s}) {
    Field(window, slot)->setText(u"edited"_s);
  }
  Field(window, ownField)->setText(u"typed"_s);
  session->folder.writeScript(ScriptBytes(NumberedLines(u"new "_s)));
  // Clears what opening said, so only the click's messages are compared.
  session->messages.messages.clear();

  QVERIFY(Click(window, control));

  QCOMPARE(SlotTexts(window), NumberedLines(u"new "_s));
  QCOMPARE(FieldTextOf(window, ownField), u"typed"_s);
  for (const QString& name : shown) {
    QVERIFY2(Shown(window, name), qPrintable(name));
  }
  QCOMPARE(Said(session->messages), messages);
}

void EditorWindowsTest::refreshDropsEditsAndReadsTheFileAgain_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QStringList>("setup");  // clicked first
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("ownField");  // typed into, back at its start text after
  QTest::addColumn<QString>("startText");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("hidden");

  // Whatever the setup opened, the renewed Form2 window must show Label2, Label28 and Label24 and
  // hide the four controls in hiddenAgain1, by either Label20 or Command141.
  const QStringList afterSetup1 = {u"Label2"_s, u"Label28"_s, u"Label24"_s};
  const QStringList hiddenAgain1 = {u"Label15"_s, u"Text120"_s, u"Label29"_s, u"Label30"_s};
  QTest::addRow("Form2 Refresh") << FormName::kKeyBindFunctions
                                 << QStringList{u"Label21"_s, u"Command7"_s, u"Label28"_s}
                                 << u"Label20"_s << u"Text105"_s << u"c"_s << afterSetup1
                                 << hiddenAgain1;
  QTest::addRow("Form2 &Refresh") << FormName::kKeyBindFunctions
                                  << QStringList{u"Label21"_s, u"Label24"_s} << u"Command141"_s
                                  << u"Text105"_s << u"c"_s << afterSetup1 << hiddenAgain1;
  QTest::addRow("Form3 Refresh") << FormName::kViewAllLines << QStringList() << u"Label20"_s
                                 << u"Text101"_s << u"a"_s << QStringList() << QStringList();
  // For Form4, the setup's Label12 and Label2 stay shown after the refresh and Label13 and Label3
  // stay hidden.
  QTest::addRow("Form4 Refresh") << FormName::kOtherFeatures
                                 << QStringList{u"Label12"_s, u"Label2"_s} << u"Label20"_s
                                 << u"Text101"_s << u"0.02"_s
                                 << QStringList{u"Label12"_s, u"Label2"_s}
                                 << QStringList{u"Label13"_s, u"Label3"_s};
}

void EditorWindowsTest::refreshDropsEditsAndReadsTheFileAgain() {
  QFETCH(QString, form);
  QFETCH(QStringList, setup);
  QFETCH(QString, control);
  QFETCH(QString, ownField);
  QFETCH(QString, startText);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, hidden);
  const auto session = SessionFor(form);
  session->folder.writeScript(ScriptBytes(NumberedLines()));
  // A QPointer, so the test can see the refreshed window was destroyed and replaced by a new one
  // with the same object name.
  QPointer<QWidget> old = session->open();
  for (const QString& name : setup) {
    QVERIFY2(Click(old, name), qPrintable(name));
  }
  Field(old, u"Text9"_s)->setText(u"edited"_s);
  Field(old, ownField)->setText(u"typed"_s);
  session->folder.writeScript(ScriptBytes(NumberedLines(u"new "_s)));
  session->messages.messages.clear();

  QVERIFY(Click(old, control));
  DeleteClosedWindows();

  QVERIFY(old.isNull());
  QWidget* renewed = session->navigator.currentWindow();
  QVERIFY(renewed != nullptr);
  QCOMPARE(renewed->objectName(), form);
  QVERIFY(renewed->isVisible());
  QCOMPARE(SlotTexts(renewed), NumberedLines(u"new "_s));
  // The renewed window starts ownField at its start text ("c", "a" or "0.02" by row), dropping the
  // typed text.
  QCOMPARE(FieldTextOf(renewed, ownField), startText);
  for (const QString& name : shown) {
    QVERIFY2(Shown(renewed, name), qPrintable(name));
  }
  for (const QString& name : hidden) {
    QVERIFY2(!Shown(renewed, name), qPrintable(name));
  }
  // Only the refresh message is said, since opening's messages were cleared before the click.
  QCOMPARE(Said(session->messages), QStringList{kRefreshedMessage});
}

void EditorWindowsTest::leavingOnlyHidesTheWindow_data() {
  QTest::addColumn<QString>("form");
  // An empty control means the test closes the window as its title bar would.
  QTest::addColumn<QString>("control");  // empty: the title bar's close
  QTest::addColumn<QString>("target");
  QTest::addColumn<QStringList>("setup");  // clicked first; what it showed stays shown
  QTest::addColumn<QStringList>("shown");

  struct Way {
    const char* name;
    QString control;
    QString target;
  };
  // Six ways out of Form2: back to the main menu by label and by button, two to View All Lines,
  // one to Other Features, and the title bar.
  const Way step1Ways[] = {
      {"Back To Main", u"Label27"_s, FormName::kMainMenu},
      {"&Back", u"Command3"_s, FormName::kMainMenu},
      {"View All Lines", u"Label41"_s, FormName::kViewAllLines},
      {"&My Codes", u"Command16"_s, FormName::kViewAllLines},
      {"Other Features", u"Label42"_s, FormName::kOtherFeatures},
      {"title bar", QString(), FormName::kMainMenu},
  };
  for (const Way& way : step1Ways) {
    QTest::addRow("Form2 %s", way.name)
        << FormName::kKeyBindFunctions << way.control << way.target
        << QStringList{u"Label22"_s, u"Command14"_s, u"Label24"_s}
        << QStringList{u"Label10"_s, u"Text200"_s, u"Label30"_s, u"Label38"_s};
  }
  const Way step3Ways[] = {
      {"Back To Main", u"Label27"_s, FormName::kMainMenu},
      {"&Back To Main", u"Command3"_s, FormName::kMainMenu},
      {"Key Bind Functions", u"Label1"_s, FormName::kKeyBindFunctions},
      {"&Key Bind Functions", u"Command4"_s, FormName::kKeyBindFunctions},
      {"Other Features", u"Label2"_s, FormName::kOtherFeatures},
      {"title bar", QString(), FormName::kMainMenu},
  };
  for (const Way& way : step3Ways) {
    QTest::addRow("Form3 %s", way.name) << FormName::kViewAllLines << way.control << way.target
                                        << QStringList{u"Command5"_s} << QStringList();
  }
  const Way step2Ways[] = {
      {"Back To Main", u"Label27"_s, FormName::kMainMenu},
      {"&Back To Main", u"Command3"_s, FormName::kMainMenu},
      {"Key Bind Functions", u"Label16"_s, FormName::kKeyBindFunctions},
      {"&Key Bind Functions", u"Command4"_s, FormName::kKeyBindFunctions},
      {"View All Lines", u"Label41"_s, FormName::kViewAllLines},
      {"title bar", QString(), FormName::kMainMenu},
  };
  for (const Way& way : step2Ways) {
    QTest::addRow("Form4 %s", way.name) << FormName::kOtherFeatures << way.control << way.target
                                        << QStringList{u"Label12"_s} << QStringList{u"Label13"_s};
  }
}

// Shown again later, the window is as it was left and does not read the file,
// which changed meanwhile.
void EditorWindowsTest::leavingOnlyHidesTheWindow() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(QString, target);
  QFETCH(QStringList, setup);
  QFETCH(QStringList, shown);
  const auto session = SessionFor(form);
  session->folder.writeScript(ScriptBytes(NumberedLines()));
  // A QPointer, so the test can see the window outlive leaving it.
  QPointer<FormWindow> window = session->open();
  for (const QString& name : setup) {
    QVERIFY2(Click(window, name), qPrintable(name));
  }
  Field(window, u"Text9"_s)->setText(u"edited"_s);
  // Changing the path field too shows that state other than the slots survives.
  Field(window, PathFieldOf(form))->setText(u"C:\\elsewhere.cfg"_s);
  const QStringList slotsLeft = SlotTexts(window);
  session->messages.messages.clear();

  if (control.isEmpty()) {
    // close() returning false means the close was refused, so the window stays alive instead of
    // being destroyed.
    QVERIFY(!window->close());
  } else {
    QVERIFY(Click(window, control));
  }
  DeleteClosedWindows();

  QCOMPARE(session->currentForm(), target);
  QVERIFY(session->navigator.currentWindow()->isVisible());
  // The window still exists after DeleteClosedWindows and the navigator keeps it as this form's
  // loaded window, only hidden.
  QVERIFY(!window.isNull());
  QCOMPARE(session->navigator.loadedWindow(form), window.data());
  QVERIFY(!window->isVisible());

  // The file changes before switching back, so unchanged slots show the window did not read it
  // again.
  session->folder.writeScript(ScriptBytes(NumberedLines(u"new "_s)));
  session->navigator.switchWindow(form);

  QCOMPARE(session->navigator.currentWindow(), window.data());
  QVERIFY(window->isVisible());
  QCOMPARE(SlotTexts(window), slotsLeft);
  QCOMPARE(FieldTextOf(window, u"Text9"_s), u"edited"_s);
  QCOMPARE(FieldTextOf(window, PathFieldOf(form)), u"C:\\elsewhere.cfg"_s);
  for (const QString& name : shown) {
    QVERIFY2(Shown(window, name), qPrintable(name));
  }
  // Neither leaving nor coming back says anything.
  QCOMPARE(Said(session->messages), QStringList());
}

void EditorWindowsTest::failedReadAtOpeningLeavesEmptySlots_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("report");
  for (const QString& form :
       {FormName::kKeyBindFunctions, FormName::kViewAllLines, FormName::kOtherFeatures}) {
    // Three bad scripts for each of the three windows, nine rows in all.
    QTest::addRow("%s no file", qPrintable(form)) << form << Script::Missing << kNotFoundReport;
    QTest::addRow("%s no folder", qPrintable(form))
        << form << Script::FolderMissing << kNoFolderReport;
    QTest::addRow("%s 24 lines", qPrintable(form))
        << form << Script::TwentyFourLines << kShortReport;
  }
}

void EditorWindowsTest::failedReadAtOpeningLeavesEmptySlots() {
  QFETCH(QString, form);
  QFETCH(Script, script);
  QFETCH(QString, report);
  const auto session = SessionFor(form);
  // Prepare runs before opening, so it is the opening read that fails.
  Prepare(session->folder, script);

  QWidget* window = session->open();

  QCOMPARE(Said(session->messages), QStringList{report});
  QCOMPARE(session->currentForm(), form);
  QVERIFY(window->isVisible());
  // All 25 slots stay empty, the path field keeps kDefaultPath, and the window is still current
  // and visible.
  QCOMPARE(SlotTexts(window), QStringList(25, QString()));
  QCOMPARE(FieldTextOf(window, PathFieldOf(form)), kDefaultPath);
}

void EditorWindowsTest::failedLoadChangesNoSlot_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("report");
  QTest::addRow("Form2 Load Script, no file")
      << FormName::kKeyBindFunctions << u"Label25"_s << Script::Missing << kNotFoundReport;
  QTest::addRow("Form2 Load To View Step 2, 24 lines")
      << FormName::kKeyBindFunctions << u"Label49"_s << Script::TwentyFourLines << kShortReport;
  QTest::addRow("Form3 Load Script, 24 lines")
      << FormName::kViewAllLines << u"Label25"_s << Script::TwentyFourLines << kShortReport;
  QTest::addRow("Form3 &Load Script, no folder")
      << FormName::kViewAllLines << u"Command9"_s << Script::FolderMissing << kNoFolderReport;
  QTest::addRow("Form4 Load Script, no file")
      << FormName::kOtherFeatures << u"Label25"_s << Script::Missing << kNotFoundReport;
  QTest::addRow("Form4 Load To View Step 1, 24 lines")
      << FormName::kOtherFeatures << u"Label49"_s << Script::TwentyFourLines << kShortReport;
  QTest::addRow("Form4 &Load Script, 24 lines")
      << FormName::kOtherFeatures << u"Command9"_s << Script::TwentyFourLines << kShortReport;
}

void EditorWindowsTest::failedLoadChangesNoSlot() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(Script, script);
  QFETCH(QString, report);
  const auto session = SessionFor(form);
  // Opens on a good script and edits slot 9, then breaks the folder, so only the click's read
  // fails and the slots, edit included, must stay as they were.
  session->folder.writeScript(ScriptBytes(NumberedLines()));
  QWidget* window = session->open();
  Field(window, u"Text9"_s)->setText(u"edited"_s);
  const QStringList slotsBefore = SlotTexts(window);
  Prepare(session->folder, script);

  QVERIFY(Click(window, control));

  QCOMPARE(Said(session->messages), QStringList{report});
  QCOMPARE(SlotTexts(window), slotsBefore);
  QCOMPARE(session->currentForm(), form);
}

void EditorWindowsTest::failedSaveLeavesTheFileAsItWas_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");
  QTest::addColumn<Script>("script");
  QTest::addColumn<QString>("report");
  QTest::addRow("Form2 Save Script, path names the game folder")
      << FormName::kKeyBindFunctions << u"Label26"_s << Script::PathNamesTheFolder
      << kGameFolderReport;
  QTest::addRow("Form2 &Save Script, no folder")
      << FormName::kKeyBindFunctions << u"Command1"_s << Script::FolderMissing << kNoFolderReport;
  QTest::addRow("Form3 &Save Script, no folder")
      << FormName::kViewAllLines << u"Command1"_s << Script::FolderMissing << kNoFolderReport;
  QTest::addRow("Form3 Save Script, disk full halfway")
      << FormName::kViewAllLines << u"Label26"_s << Script::DiskFull << kDiskFullReport;
  QTest::addRow("Form4 Save Script, disk full halfway")
      << FormName::kOtherFeatures << u"Label26"_s << Script::DiskFull << kDiskFullReport;
  QTest::addRow("Form4 &Save Script, path names the game folder")
      << FormName::kOtherFeatures << u"Command1"_s << Script::PathNamesTheFolder
      << kGameFolderReport;
}

void EditorWindowsTest::failedSaveLeavesTheFileAsItWas() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(Script, script);
  QFETCH(QString, report);
  const auto session = SessionFor(form);
  const QByteArray original = ScriptBytes(NumberedLines());
  session->folder.writeScript(original);
  QWidget* window = session->open();
  // Every slot gets a longer text, so the content a save would write differs from the file and
  // runs past the 64-byte limit; any partial write would change the file.
  for (int slot = 1; slot <= 25; ++slot) {
    Field(window, SlotName(slot))->setText(u"a longer line that is never saved"_s);
  }
  const QStringList slotsBefore = SlotTexts(window);
  Prepare(session->folder, script);
  if (script == Script::PathNamesTheFolder) {
    // Typed after Prepare, so the save targets the folder instead of the script.
    Field(window, PathFieldOf(form))->setText(kGameFolderPath);
  }

  {
    // The limit lives only for the click's scope, so the file is read back after the destructor
    // has restored the limits.
    const FileSizeLimit limit(script == Script::DiskFull);
    QVERIFY(Click(window, control));
  }

  QCOMPARE(Said(session->messages), QStringList{report});
  QCOMPARE(SlotTexts(window), slotsBefore);
  if (script == Script::FolderMissing) {
    // With the folder gone, the failed save must not create it.
    QVERIFY(!QFileInfo::exists(session->folder.baseEfPath()));
  } else {
    // The file must match the original byte for byte, and autoexec.cfg must be the only file in
    // the folder.
    QCOMPARE(session->folder.readScript(), original);
    // Nothing half-written is left beside the script.
    QCOMPARE(QDir(session->folder.baseEfPath()).entryList(QDir::Files),
             QStringList{u"autoexec.cfg"_s});
  }
}

void EditorWindowsTest::moreThan25LinesAreAnnounced_data() {
  QTest::addColumn<QString>("form");
  QTest::addColumn<QString>("control");  // empty: at opening
  QTest::addColumn<QStringList>("messages");
  const QStringList alone = {kMoreThan25Message};
  const QStringList thenLoaded = {kMoreThan25Message, kLoadedMessage};
  QTest::addRow("Form2 at opening") << FormName::kKeyBindFunctions << QString() << alone;
  // The label load adds kLoadedMessage after the announcement, while Command9 adds nothing.
  QTest::addRow("Form2 Load Script") << FormName::kKeyBindFunctions << u"Label25"_s << thenLoaded;
  QTest::addRow("Form3 at opening") << FormName::kViewAllLines << QString() << alone;
  QTest::addRow("Form3 &Load Script") << FormName::kViewAllLines << u"Command9"_s << alone;
  QTest::addRow("Form4 at opening") << FormName::kOtherFeatures << QString() << alone;
  QTest::addRow("Form4 Load To View Step 1")
      << FormName::kOtherFeatures << u"Label49"_s << thenLoaded;
}

void EditorWindowsTest::moreThan25LinesAreAnnounced() {
  QFETCH(QString, form);
  QFETCH(QString, control);
  QFETCH(QStringList, messages);
  const auto session = SessionFor(form);
  const QStringList thirty = NumberedLines(u"line "_s, 30);
  // With no control, the file holds 30 lines at opening; otherwise the window opens on 25 lines
  // and the file grows to 30 just before the click, after opening's messages are cleared.
  session->folder.writeScript(ScriptBytes(control.isEmpty() ? thirty : NumberedLines()));
  QWidget* window = session->open();
  if (!control.isEmpty()) {
    session->folder.writeScript(ScriptBytes(thirty));
    session->messages.messages.clear();
    QVERIFY(Click(window, control));
  }

  QCOMPARE(SlotTexts(window), NumberedLines());
  QCOMPARE(Said(session->messages), messages);
}

QTEST_MAIN(EditorWindowsTest)
#include "tst_editor_windows.moc"
