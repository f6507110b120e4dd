#include "platform/file_error_report.h"
#include "platform/host_path.h"
#include "platform/message.h"
#include "script/script_document.h"
#include "script/script_file.h"
#include "support/game_folder.h"
#include "support/message_recorder.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "windows/editor_window.h"
#include "windows/key_bind_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the windows the key bind window leads to.
class OtherWindow final : public FormWindow {
 public:
  explicit OtherWindow(const QString& formName)
      : FormWindow(formName, formName, QSize(3000, 3000), WindowBorder::Fixed) {}

 protected:
  void closeFromTitleBar() override {}
};

const QString kPhotonJumpSetLine =
    u"set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
    "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;"
    "wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\""_s;

const QString kHelpSentence =
    u"Press one of the key functions to bind key(s) to specific commands, You can also add your "
    "codes into the lines."_s;

// Lines the player might have, one a slot, each telling its slot.
QStringList FileLines(const QString& stem = u"seta zv_line"_s) {
  QStringList lines;
  for (int slot = 1; slot <= kScriptLineCount; ++slot) {
    lines.append(stem + QString::number(slot) + u' ' + QString::number(slot * 10));
  }
  return lines;
}

QByteArray ScriptBytes(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) {
    bytes += line.toLatin1() + "\r\n";
  }
  return bytes;
}

QStringList SlotTexts(const EditorWindow& window) {
  const ScriptDocument document = window.document();
  return QStringList(document.begin(), document.end());
}

QStringList EmptySlots() {
  return QStringList(kScriptLineCount, QString());
}

QWidget* Control(const QWidget& window, const QString& name) {
  auto* control = window.findChild<QWidget*>(name);
  if (control == nullptr) {
    qFatal("No control %s", qUtf8Printable(name));
  }
  return control;
}

QLineEdit* Field(const QWidget& window, const QString& name) {
  auto* field = qobject_cast<QLineEdit*>(Control(window, name));
  if (field == nullptr) {
    qFatal("%s is no field", qUtf8Printable(name));
  }
  return field;
}

void Click(const QWidget& window, const QString& name) {
  QWidget* control = Control(window, name);
  QVERIFY2(control->isVisibleTo(&window), qPrintable(name + u" is hidden"_s));
  QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

bool Shown(const QWidget& window, const QString& name) {
  return Control(window, name)->isVisibleTo(&window);
}

QStringList Recorded(const MessageRecorder& recorder) {
  QStringList messages;
  for (const MessageRecorder::Message& message : recorder.messages) {
    messages.append(message.title + u'|' + message.text);
  }
  return messages;
}

QString Info(const QString& text) {
  return kInformationTitle + u'|' + text;
}

// The report the player sees when the default script cannot be read.
QString LoadErrorReport(const QString& pathText = kDefaultScriptPath) {
  const LoadOutcome outcome = LoadScript(HostPathFor(pathText));
  if (!std::holds_alternative<ScriptFileError>(outcome)) {
    return u"(the script loads)"_s;
  }
  return kProgramTitle + u'|' + FileErrorReportText(std::get<ScriptFileError>(outcome), pathText);
}

const QStringList kPanel1 = {u"Label1"_s,  u"Label2"_s,   u"Label8"_s,   u"Label4"_s,
                             u"Label5"_s,  u"Text1"_s,    u"Text2"_s,    u"Text101"_s,
                             u"Text102"_s, u"Command2"_s, u"Command4"_s, u"Command11"_s};
const QStringList kPanel2 = {u"Label9"_s,  u"Label14"_s,  u"Label6"_s,   u"Label11"_s,
                             u"Label12"_s, u"Text3"_s,    u"Text4"_s,    u"Text103"_s,
                             u"Text104"_s, u"Command5"_s, u"Command6"_s, u"Command12"_s};
const QStringList kPanel3 = {u"Label15"_s, u"Label7"_s,   u"Label13"_s,  u"Label17"_s,
                             u"Label18"_s, u"Text5"_s,    u"Text6"_s,    u"Text105"_s,
                             u"Text106"_s, u"Command7"_s, u"Command8"_s, u"Command13"_s};
const QStringList kPhotonJumpPanel = {u"Label10"_s, u"Label3"_s,    u"Text200"_s,  u"Text7"_s,
                                      u"Text8"_s,   u"Command14"_s, u"Command15"_s};
const QStringList kLegend = {u"Label30"_s, u"Label31"_s, u"Label32"_s, u"Label33"_s,
                             u"Label34"_s, u"Label35"_s, u"Label36"_s, u"Label37"_s};
const QStringList kCommandLinks = {u"Label39"_s, u"Label40"_s, u"Label23"_s,
                                   u"Label20"_s, u"Label25"_s, u"Label26"_s};

// The key, value, quote and path fields with the texts a newly loaded window shows.
QMap<QString, QString> StartTexts() {
  return {{u"Text101"_s, u"a"_s},    {u"Text102"_s, u"300"_s}, {u"Text103"_s, u"b"_s},
          {u"Text104"_s, u"300"_s},  {u"Text105"_s, u"c"_s},   {u"Text106"_s, u"300"_s},
          {u"Text200"_s, u"ctrl"_s}, {u"Text100"_s, u"\""_s},  {u"Text120"_s, kDefaultScriptPath}};
}

void FlushDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

using TextMap = QMap<QString, QString>;

class KeyBindWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    game_ = std::make_unique<GameFolder>();
    game_->writeScript(ScriptBytes(FileLines()));
    recorder_ = std::make_unique<MessageRecorder>();
    navigator_ = std::make_unique<Navigator>();
    navigator_->addForm(FormName::kKeyBindFunctions,
                        [](Navigator& n) { return new KeyBindWindow(n); });
    for (const QString& name :
         {FormName::kMainMenu, FormName::kViewAllLines, FormName::kOtherFeatures}) {
      navigator_->addForm(name, [name](Navigator&) { return new OtherWindow(name); });
    }
    navigator_->start(FormName::kMainMenu);
  }

  void cleanup() {
    navigator_.reset();
    FlushDeletes();
    recorder_.reset();
    game_.reset();
  }

  void stateAfterLoading() {
    KeyBindWindow& window = openWindow();

    QCOMPARE(window.objectName(), u"Form2"_s);
    QCOMPARE(window.windowTitle(), u"STEP 1 - Key Bind Functions Star Trek Elite Force"_s);
    QCOMPARE(window.size(), QSize(378, 467));
    QVERIFY(window.isVisible());
    QCOMPARE(Recorded(*recorder_), QStringList());
    QCOMPARE(SlotTexts(window), FileLines());
    const TextMap start = StartTexts();
    for (auto it = start.begin(); it != start.end(); ++it) {
      QCOMPARE(Field(window, it.key())->text(), it.value());
    }
    for (const QString& name : kPanel1 + linksShownAtStart() + lineSlotsShown()) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    for (const QString& name :
         kPanel2 + kPanel3 + kPhotonJumpPanel + kLegend +
             QStringList{u"Text120"_s, u"Text100"_s, u"Label29"_s, u"Label38"_s}) {
      QVERIFY2(!Shown(window, name), qPrintable(name));
    }
  }

  // The three panels share their places; each control keeps its own caption.
  void keyFunctionPanelsShareTheirPlaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("toolTip");

    QTest::addRow("title 3") << u"Label15"_s << u"Key Function 3"_s << QRect(8, 8, 97, 17)
                             << QString();
    QTest::addRow("key field 2") << u"Text103"_s << u"b"_s << QRect(8, 56, 81, 19)
                                 << u"Enter a key to configure on your keyboard"_s;
    QTest::addRow("set slot 3") << u"Text6"_s << u"seta zv_line6 60"_s << QRect(128, 56, 241, 19)
                                << QString();
    QTest::addRow("name button 2")
        << u"Command12"_s << u"&Set Name 2"_s << QRect(248, 80, 121, 25) << QString();
    QTest::addRow("line label 1") << u"Label4"_s << u"Line 01"_s << QRect(488, 256, 65, 17)
                                  << QString();
    QTest::addRow("line label 3") << u"Label17"_s << u"Line 05"_s << QRect(488, 256, 41, 17)
                                  << QString();
    QTest::addRow("photon jump key") << u"Text200"_s << u"ctrl"_s << QRect(8, 56, 81, 19)
                                     << u"Enter a key to configure on your keyboard"_s;
    QTest::addRow("path field") << u"Text120"_s << kDefaultScriptPath << QRect(408, 272, 233, 19)
                                << u"Script Path Must Be Default"_s;
    QTest::addRow("slot 25") << u"Text25"_s << u"seta zv_line25 250"_s << QRect(480, 296, 81, 19)
                             << QString();
    QTest::addRow("my codes") << u"Command16"_s << u"&My Codes"_s << QRect(408, 296, 65, 25)
                              << u"My codes"_s;
  }
  void keyFunctionPanelsShareTheirPlaces() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    QFETCH(QString, toolTip);
    KeyBindWindow& window = openWindow();
    QWidget* widget = Control(window, control);
    const QString shownText = qobject_cast<QLineEdit*>(widget) != nullptr
                                  ? Field(window, control)->text()
                                  : widget->property("text").toString();
    QCOMPARE(shownText, text);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->toolTip(), toolTip);
  }

  void legendIsWrittenInItsColours_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("red") << u"Label37"_s << u"^1 Red"_s << QColor(0xFF, 0, 0);
    QTest::addRow("green") << u"Label36"_s << u"^2 Green"_s << QColor(0, 0xC0, 0);
    QTest::addRow("blue soft") << u"Label33"_s << u"^5 Blue Soft"_s << QColor(0, 0xC0, 0xC0);
    QTest::addRow("black") << u"Label30"_s << u"^8 Black"_s << QColor(0, 0, 0);
    QTest::addRow("information") << u"Label44"_s << u"TIP: Always load the script before changing"_s
                                 << QColor(0xFF, 0xFF, 0xC0);
    QTest::addRow("link") << u"Label26"_s << u"Save Script"_s << QColor(0xFF, 0xFF, 0xFF);
  }
  void legendIsWrittenInItsColours() {
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    KeyBindWindow& window = openWindow();
    QWidget* widget = Control(window, label);
    QCOMPARE(widget->property("text").toString(), caption);
    QCOMPARE(widget->palette().color(QPalette::WindowText), colour);
  }

  // One click each: the slots, the other fields, what is shown and the
  // messages afterwards.
  void events_data() {
    QTest::addColumn<QStringList>("setup");  // clicked first
    QTest::addColumn<TextMap>("before");     // then typed
    QTest::addColumn<QString>("control");
    QTest::addColumn<TextMap>("after");  // texts that differ from the file and the start texts
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const TextMap same;

    QTest::addRow("Label19 shows panel 2") << none << same << u"Label19"_s << same << kPanel2
                                           << kPanel1 + kPanel3 + kPhotonJumpPanel << none;
    QTest::addRow("Command161 shows panel 2") << none << same << u"Command161"_s << same << kPanel2
                                              << kPanel1 + kPanel3 + kPhotonJumpPanel << none;
    QTest::addRow("Label21 shows panel 3") << none << same << u"Label21"_s << same << kPanel3
                                           << kPanel1 + kPanel2 + kPhotonJumpPanel << none;
    QTest::addRow("Command162 shows panel 3") << none << same << u"Command162"_s << same << kPanel3
                                              << kPanel1 + kPanel2 + kPhotonJumpPanel << none;
    QTest::addRow("Label22 shows the photon jump")
        << none << same << u"Label22"_s << same << kPhotonJumpPanel << kPanel1 + kPanel2 + kPanel3
        << none;
    QTest::addRow("Command163 shows the photon jump")
        << none << same << u"Command163"_s << same << kPhotonJumpPanel
        << kPanel1 + kPanel2 + kPanel3 << none;
    QTest::addRow("Label16 goes back to panel 1")
        << QStringList{u"Label22"_s} << same << u"Label16"_s << same << kPanel1
        << kPanel2 + kPanel3 + kPhotonJumpPanel << none;
    QTest::addRow("Command160 goes back to panel 1 and keeps edits")
        << QStringList{u"Label21"_s} << TextMap{{u"Text105"_s, u"q"_s}, {u"Text5"_s, u"typed"_s}}
        << u"Command160"_s << TextMap{{u"Text105"_s, u"q"_s}, {u"Text5"_s, u"typed"_s}} << kPanel1
        << kPanel2 + kPanel3 + kPhotonJumpPanel << none;

    QTest::addRow("run speed 1") << none << same << u"Command2"_s
                                 << TextMap{{u"Text1"_s, u"bind a vstr speed1"_s},
                                            {u"Text2"_s, u"set speed1 \"g_speed 300\""_s}}
                                 << kPanel1 << none << none;
    QTest::addRow("run speed 2 reads its fields now")
        << QStringList{u"Label19"_s} << TextMap{{u"Text103"_s, u"x"_s}, {u"Text104"_s, u"800"_s}}
        << u"Command5"_s
        << TextMap{{u"Text103"_s, u"x"_s},
                   {u"Text104"_s, u"800"_s},
                   {u"Text3"_s, u"bind x vstr speed2"_s},
                   {u"Text4"_s, u"set speed2 \"g_speed 800\""_s}}
        << kPanel2 << none << none;
    QTest::addRow("run speed 3") << QStringList{u"Label21"_s} << same << u"Command7"_s
                                 << TextMap{{u"Text5"_s, u"bind c vstr speed3"_s},
                                            {u"Text6"_s, u"set speed3 \"g_speed 300\""_s}}
                                 << kPanel3 << none << none;
    QTest::addRow("gravity 1") << none << same << u"Command4"_s
                               << TextMap{{u"Text1"_s, u"bind a vstr grav1"_s},
                                          {u"Text2"_s, u"set grav1 \"g_gravity 300\""_s}}
                               << none << none << none;
    QTest::addRow("gravity 2") << QStringList{u"Label19"_s} << same << u"Command6"_s
                               << TextMap{{u"Text3"_s, u"bind b vstr grav2"_s},
                                          {u"Text4"_s, u"set grav2 \"g_gravity 300\""_s}}
                               << none << none << none;
    QTest::addRow("gravity 3 with blanks kept")
        << QStringList{u"Label21"_s} << TextMap{{u"Text105"_s, u" c "_s}, {u"Text106"_s, u""_s}}
        << u"Command8"_s
        << TextMap{{u"Text105"_s, u" c "_s},
                   {u"Text106"_s, u""_s},
                   {u"Text5"_s, u"bind  c  vstr grav3"_s},
                   {u"Text6"_s, u"set grav3 \"g_gravity \""_s}}
        << none << none << none;
    QTest::addRow("name 1 with colour codes")
        << none << TextMap{{u"Text102"_s, u"^1Red^7Name"_s}} << u"Command11"_s
        << TextMap{{u"Text102"_s, u"^1Red^7Name"_s},
                   {u"Text1"_s, u"bind a vstr name1"_s},
                   {u"Text2"_s, u"set name1 \"name ^1Red^7Name\""_s}}
        << none << none << none;
    QTest::addRow("name 2") << QStringList{u"Label19"_s} << same << u"Command12"_s
                            << TextMap{{u"Text3"_s, u"bind b vstr name2"_s},
                                       {u"Text4"_s, u"set name2 \"name 300\""_s}}
                            << none << none << none;
    QTest::addRow("name 3 over a hand edit")
        << QStringList{u"Label21"_s} << TextMap{{u"Text6"_s, u"my own"_s}} << u"Command13"_s
        << TextMap{{u"Text5"_s, u"bind c vstr name3"_s}, {u"Text6"_s, u"set name3 \"name 300\""_s}}
        << none << none << none;
    QTest::addRow("the quote comes from Text100")
        << none << TextMap{{u"Text100"_s, u"'"_s}} << u"Command2"_s
        << TextMap{{u"Text100"_s, u"'"_s},
                   {u"Text1"_s, u"bind a vstr speed1"_s},
                   {u"Text2"_s, u"set speed1 'g_speed 300'"_s}}
        << none << none << none;

    QTest::addRow("enable photon jump")
        << QStringList{u"Label22"_s} << same << u"Command14"_s
        << TextMap{{u"Text7"_s, u"bind \"ctrl\" vstr \"rocketjump\""_s},
                   {u"Text8"_s, kPhotonJumpSetLine}}
        << kPhotonJumpPanel << none << none;
    QTest::addRow("enable photon jump with a key of blanks")
        << QStringList{u"Label22"_s} << TextMap{{u"Text200"_s, u"mouse 2"_s}} << u"Command14"_s
        << TextMap{{u"Text200"_s, u"mouse 2"_s},
                   {u"Text7"_s, u"bind \"mouse 2\" vstr \"rocketjump\""_s},
                   {u"Text8"_s, kPhotonJumpSetLine}}
        << none << none << none;
    QTest::addRow("disable photon jump")
        << QStringList{u"Label22"_s, u"Command14"_s} << same << u"Command15"_s
        << TextMap{{u"Text7"_s, kEmptyLineText}, {u"Text8"_s, kEmptyLineText}} << none << none
        << none;

    QTest::addRow("show colour codes")
        << QStringList{u"Label28"_s} << same << u"Label24"_s << same
        << kLegend + QStringList{u"Label38"_s}
        << kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s, u"Label29"_s, u"Text120"_s}
        << none;
    QTest::addRow("hide colour codes leaves the path hidden")
        << QStringList{u"Label28"_s, u"Label24"_s} << same << u"Label38"_s << same
        << kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s}
        << kLegend + QStringList{u"Label38"_s, u"Label29"_s, u"Text120"_s} << none;
    QTest::addRow("show script path")
        << none << same << u"Label28"_s << same << QStringList{u"Label29"_s, u"Text120"_s}
        << QStringList{u"Label28"_s} << none;
    QTest::addRow("hide script path")
        << QStringList{u"Label28"_s} << same << u"Label29"_s << same << QStringList{u"Label28"_s}
        << QStringList{u"Label29"_s, u"Text120"_s} << none;

    const TextMap edits = {{u"Text9"_s, u"edited"_s}, {u"Text25"_s, u""_s}};
    QTest::addRow("load script") << none << edits << u"Label25"_s << same << none << none
                                 << QStringList{Info(kScriptLoadedText)};
    QTest::addRow("load to view step 2")
        << QStringList{u"Label24"_s} << edits << u"Label49"_s << same << kLegend << none
        << QStringList{Info(kScriptLoadedText)};
    QTest::addRow("save script label")
        << QStringList{u"Label19"_s} << edits << u"Label26"_s << edits << kPanel2 << none
        << QStringList{Info(kScriptSavedText)};
    QTest::addRow("save script button") << none << edits << u"Command1"_s << edits << none << none
                                        << QStringList{Info(kScriptSavedText)};
  }
  void events() {
    QFETCH(QStringList, setup);
    QFETCH(TextMap, before);
    QFETCH(QString, control);
    QFETCH(TextMap, after);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, messages);

    KeyBindWindow& window = openWindow();
    for (const QString& name : setup) {
      Click(window, name);
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
      Field(window, it.key())->setText(it.value());
    }
    recorder_->messages.clear();

    Click(window, control);

    // Everything the row names no change for keeps its text.
    QStringList expectedSlots = FileLines();
    TextMap expectedFields = StartTexts();
    for (auto it = after.begin(); it != after.end(); ++it) {
      const int slot = it.key().mid(4).toInt();
      if (slot >= 1 && slot <= kScriptLineCount) {
        expectedSlots[slot - 1] = it.value();
      } else {
        expectedFields[it.key()] = it.value();
      }
    }
    QCOMPARE(SlotTexts(window), expectedSlots);
    for (auto it = expectedFields.begin(); it != expectedFields.end(); ++it) {
      QCOMPARE(Field(window, it.key())->text(), it.value());
    }
    for (const QString& name : shown) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    for (const QString& name : hidden) {
      QVERIFY2(!Shown(window, name), qPrintable(name));
    }
    QCOMPARE(Recorded(*recorder_), messages);
    QVERIFY(!Shown(window, u"Text100"_s));
    // Only a save writes the file, and it writes the 25 slots.
    const bool saves = control == u"Label26"_s || control == u"Command1"_s;
    QCOMPARE(game_->readScript(), ScriptBytes(saves ? expectedSlots : FileLines()));
  }

  void clearFields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("photonJumpKey");
    QTest::addRow("Clear Fields button keeps the photon jump key") << u"Command10"_s << u"shift"_s;
    QTest::addRow("Clear All Fields link empties it") << u"Label23"_s << QString();
  }
  void clearFields() {
    QFETCH(QString, control);
    QFETCH(QString, photonJumpKey);
    KeyBindWindow& window = openWindow();
    Click(window, u"Label22"_s);
    Field(window, u"Text200"_s)->setText(u"shift"_s);
    Field(window, u"Text120"_s)->setText(u"C:\\elsewhere.cfg"_s);

    Click(window, control);

    QCOMPARE(SlotTexts(window), EmptySlots());
    const TextMap expected = {{u"Text101"_s, u""_s},
                              {u"Text102"_s, kClearedFieldText},
                              {u"Text103"_s, u""_s},
                              {u"Text104"_s, u""_s},
                              {u"Text105"_s, u""_s},
                              {u"Text106"_s, u""_s},
                              {u"Text200"_s, photonJumpKey},
                              {u"Text100"_s, u"\""_s},
                              {u"Text120"_s, u"C:\\elsewhere.cfg"_s}};
    for (auto it = expected.begin(); it != expected.end(); ++it) {
      QCOMPARE(Field(window, it.key())->text(), it.value());
    }
    QCOMPARE(Recorded(*recorder_), QStringList{Info(kFieldsClearedText)});
    for (const QString& name : kPhotonJumpPanel + kCommandLinks) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    for (const QString& name : kPanel1 + kLegend + QStringList{u"Text120"_s}) {
      QVERIFY2(!Shown(window, name), qPrintable(name));
    }
    QCOMPARE(game_->readScript(), ScriptBytes(FileLines()));

    // The builders take the cleared fields as they stand.
    Click(window, u"Command160"_s);
    Click(window, u"Command2"_s);
    QCOMPARE(SlotTexts(window).mid(0, 3),
             (QStringList{u"bind  vstr speed1"_s, u"set speed1 \"g_speed -- Quillmere --\""_s,
                          QString()}));
  }

  void refreshDropsEditsAndRereadsTheFile_data() {
    QTest::addColumn<QString>("control");
    QTest::addRow("Refresh link") << u"Label20"_s;
    QTest::addRow("Refresh button") << u"Command141"_s;
  }
  void refreshDropsEditsAndRereadsTheFile() {
    QFETCH(QString, control);
    QPointer<KeyBindWindow> old = &openWindow();
    Click(*old, u"Label21"_s);
    Click(*old, u"Command7"_s);
    Field(*old, u"Text9"_s)->setText(u"edited"_s);
    Field(*old, u"Text105"_s)->setText(u"q"_s);
    Click(*old, u"Label28"_s);
    const QStringList changed = FileLines(u"seta zv_other"_s);
    game_->writeScript(ScriptBytes(changed));
    recorder_->messages.clear();

    Click(*old, control);
    FlushDeletes();

    QVERIFY(old.isNull());
    auto* renewed = qobject_cast<KeyBindWindow*>(navigator_->currentWindow());
    QVERIFY(renewed != nullptr);
    QVERIFY(renewed->isVisible());
    QCOMPARE(Recorded(*recorder_), QStringList{Info(u"Refreshed"_s)});
    QCOMPARE(SlotTexts(*renewed), changed);
    QCOMPARE(Field(*renewed, u"Text105"_s)->text(), u"c"_s);
    for (const QString& name : kPanel1 + QStringList{u"Label28"_s}) {
      QVERIFY2(Shown(*renewed, name), qPrintable(name));
    }
    for (const QString& name : kPanel3 + QStringList{u"Text120"_s, u"Label29"_s}) {
      QVERIFY2(!Shown(*renewed, name), qPrintable(name));
    }
  }

  void loadKeepsPanelsAndKeyFields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("Load Script") << u"Label25"_s << QStringList{u"Label21"_s, u"Label28"_s}
                                 << kPanel3 + QStringList{u"Text120"_s, u"Label29"_s};
    QTest::addRow("Load To View Step 2") << u"Label49"_s << QStringList{u"Label22"_s, u"Label24"_s}
                                         << kPhotonJumpPanel + kLegend + QStringList{u"Label38"_s};
  }
  void loadKeepsPanelsAndKeyFields() {
    QFETCH(QString, control);
    QFETCH(QStringList, setup);
    QFETCH(QStringList, shown);
    KeyBindWindow& window = openWindow();
    for (const QString& name : setup) {
      Click(window, name);
    }
    const TextMap typed = {
        {u"Text101"_s, u"k"_s}, {u"Text106"_s, u"9"_s}, {u"Text200"_s, u"alt"_s}};
    for (auto it = typed.begin(); it != typed.end(); ++it) {
      Field(window, it.key())->setText(it.value());
    }
    const QStringList changed = FileLines(u"seta zv_other"_s);
    game_->writeScript(ScriptBytes(changed));
    recorder_->messages.clear();

    Click(window, control);

    QCOMPARE(SlotTexts(window), changed);
    QCOMPARE(Recorded(*recorder_), QStringList{Info(kScriptLoadedText)});
    for (auto it = typed.begin(); it != typed.end(); ++it) {
      QCOMPARE(Field(window, it.key())->text(), it.value());
    }
    for (const QString& name : shown) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
  }

  // Leaving only hides the window: shown again, it is as it was left and does
  // not read the file, which changed meanwhile.
  void leavingAndComingBackKeepsEverything_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addRow("Back To Main") << u"Label27"_s << FormName::kMainMenu;
    QTest::addRow("Back button") << u"Command3"_s << FormName::kMainMenu;
    QTest::addRow("View All Lines") << u"Label41"_s << FormName::kViewAllLines;
    QTest::addRow("My Codes") << u"Command16"_s << FormName::kViewAllLines;
    QTest::addRow("Other Features") << u"Label42"_s << FormName::kOtherFeatures;
    QTest::addRow("title bar") << QString() << FormName::kMainMenu;
  }
  void leavingAndComingBackKeepsEverything() {
    QFETCH(QString, control);
    QFETCH(QString, target);
    KeyBindWindow& window = openWindow();
    Click(window, u"Label22"_s);
    Click(window, u"Command14"_s);
    Click(window, u"Label24"_s);
    Field(window, u"Text17"_s)->setText(u"seta cg_fov 110"_s);
    Field(window, u"Text200"_s)->setText(u"alt"_s);
    const QStringList slotsLeft = SlotTexts(window);
    game_->writeScript(ScriptBytes(FileLines(u"seta zv_other"_s)));
    recorder_->messages.clear();

    if (control.isEmpty()) {
      QVERIFY(!window.close());
    } else {
      Click(window, control);
    }
    QCOMPARE(navigator_->currentWindow()->objectName(), target);
    QVERIFY(navigator_->currentWindow()->isVisible());
    QVERIFY(!window.isVisible());

    navigator_->switchWindow(FormName::kKeyBindFunctions);
    FlushDeletes();

    QCOMPARE(navigator_->currentWindow(), &window);
    QCOMPARE(SlotTexts(window), slotsLeft);
    QCOMPARE(Field(window, u"Text200"_s)->text(), u"alt"_s);
    for (const QString& name : kPhotonJumpPanel + kLegend) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    QCOMPARE(Recorded(*recorder_), QStringList());
  }

  void colourCodesShowOtherFeaturesOverThisWindow() {
    KeyBindWindow& window = openWindow();
    Click(window, u"Command140"_s);
    FormWindow* over = navigator_->currentWindow();
    QCOMPARE(over->objectName(), FormName::kOtherFeatures);
    QVERIFY(over->isVisible());
    QCOMPARE(over->windowModality(), Qt::ApplicationModal);
    QVERIFY(window.isVisible());
  }

  void failedReadAtOpeningLeavesEmptySlots_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("removeFolder");
    QTest::addColumn<int>("errorNumber");
    QTest::addRow("no file") << QByteArray() << false << 53;
    QTest::addRow("no folder") << QByteArray() << true << 76;
    QTest::addRow("24 lines") << ScriptBytes(FileLines().mid(0, 24)) << false << 62;
  }
  void failedReadAtOpeningLeavesEmptySlots() {
    QFETCH(QByteArray, script);
    QFETCH(bool, removeFolder);
    QFETCH(int, errorNumber);
    QFile::remove(game_->scriptPath());
    if (!script.isEmpty()) {
      game_->writeScript(script);
    }
    if (removeFolder) {
      game_->removeBaseEf();
    }
    const LoadOutcome outcome = LoadScript(HostPathFor(kDefaultScriptPath));
    QVERIFY(std::holds_alternative<ScriptFileError>(outcome));
    QCOMPARE(std::get<ScriptFileError>(outcome).number, errorNumber);

    KeyBindWindow& window = openWindow();

    QCOMPARE(Recorded(*recorder_), QStringList{LoadErrorReport()});
    QVERIFY(window.isVisible());
    QCOMPARE(navigator_->currentWindow(), &window);
    QCOMPARE(SlotTexts(window), EmptySlots());
    QCOMPARE(Field(window, u"Text101"_s)->text(), u"a"_s);
    for (const QString& name : kPanel1) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    QVERIFY(!Shown(window, u"Label30"_s));
  }

  void failedLoadChangesNoSlot() {
    KeyBindWindow& window = openWindow();
    Field(window, u"Text9"_s)->setText(u"edited"_s);
    const QStringList slotsBefore = SlotTexts(window);
    QFile::remove(game_->scriptPath());

    Click(window, u"Label25"_s);

    QCOMPARE(Recorded(*recorder_), QStringList{LoadErrorReport()});
    QCOMPARE(SlotTexts(window), slotsBefore);
  }

  void failedSaveLeavesTheFileAsItWas_data() {
    QTest::addColumn<QString>("pathText");
    QTest::addRow("path in a missing folder")
        << u"C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\Missing\\autoexec.cfg"_s;
    QTest::addRow("path names the game folder")
        << u"C:\\Program Files\\Raven\\Star Trek Voyager Elite Force\\BaseEF"_s;
  }
  void failedSaveLeavesTheFileAsItWas() {
    QFETCH(QString, pathText);
    KeyBindWindow& window = openWindow();
    Click(window, u"Command2"_s);
    Field(window, u"Text120"_s)->setText(pathText);

    Click(window, u"Label26"_s);

    QCOMPARE(recorder_->messages.size(), 1);
    const MessageRecorder::Message report = recorder_->messages.first();
    QCOMPARE(report.title, kProgramTitle);
    QVERIFY2(report.text.startsWith(u"Error "_s), qPrintable(report.text));
    QVERIFY2(report.text.contains(pathText), qPrintable(report.text));
    QVERIFY(!Recorded(*recorder_).contains(Info(kScriptSavedText)));
    QCOMPARE(game_->readScript(), ScriptBytes(FileLines()));
    QVERIFY(QFileInfo(game_->baseEfPath()).isDir());
  }

  void moreThan25LinesAreNoticed_data() {
    QTest::addColumn<bool>("atOpening");
    QTest::addRow("at opening") << true;
    QTest::addRow("Load Script") << false;
  }
  void moreThan25LinesAreNoticed() {
    QFETCH(bool, atOpening);
    QStringList thirty = FileLines();
    for (int line = 26; line <= 30; ++line) {
      thirty.append(u"seta zv_extra "_s + QString::number(line));
    }
    if (atOpening) {
      game_->writeScript(ScriptBytes(thirty));
    }
    KeyBindWindow& window = openWindow();
    if (!atOpening) {
      game_->writeScript(ScriptBytes(thirty));
      recorder_->messages.clear();
      Click(window, u"Label25"_s);
    }

    QCOMPARE(SlotTexts(window), FileLines());
    const QStringList messages = Recorded(*recorder_);
    QCOMPARE(messages.count(Info(kMoreThan25LinesText)), 1);
    QCOMPARE(messages.contains(Info(kScriptLoadedText)), !atOpening);
  }

  // A blank script loaded, run speed 1, gravity 2, the photon jump and a line
  // of the player's own, saved.
  void workedExampleSavesTheExactBytes() {
    game_->writeScript(ScriptBytes(QStringList(kScriptLineCount, kEmptyLineText)));
    KeyBindWindow& window = openWindow();

    Click(window, u"Command2"_s);
    Click(window, u"Label19"_s);
    Click(window, u"Command6"_s);
    Click(window, u"Label22"_s);
    Click(window, u"Command14"_s);
    QLineEdit* slot17 = Field(window, u"Text17"_s);
    slot17->selectAll();
    QTest::keyClicks(slot17, u"seta cg_fov 110"_s);
    Click(window, u"Command1"_s);

    QStringList expected(kScriptLineCount, kEmptyLineText);
    expected[0] = u"bind a vstr speed1"_s;
    expected[1] = u"set speed1 \"g_speed 300\""_s;
    expected[2] = u"bind b vstr grav2"_s;
    expected[3] = u"set grav2 \"g_gravity 300\""_s;
    expected[6] = u"bind \"ctrl\" vstr \"rocketjump\""_s;
    expected[7] = kPhotonJumpSetLine;
    expected[16] = u"seta cg_fov 110"_s;
    const QByteArray bytes = game_->readScript();
    QCOMPARE(bytes, ScriptBytes(expected));
    QCOMPARE(bytes.size(), 18 * 12 + (18 + 24 + 17 + 25 + 29 + 227 + 15) + 7 * 2);
    QCOMPARE(Recorded(*recorder_), QStringList{Info(kScriptSavedText)});

    // Loaded again and saved, the file comes out the same.
    Click(window, u"Label25"_s);
    Click(window, u"Label26"_s);
    QCOMPARE(SlotTexts(window), expected);
    QCOMPARE(game_->readScript(), bytes);
  }

  void slotFieldsHoldLongTexts() {
    KeyBindWindow& window = openWindow();
    const QString longLine = u"say "_s + QString(40000, u'x');
    for (int slot = 1; slot <= kScriptLineCount; ++slot) {
      Field(window, u"Text"_s + QString::number(slot))->setText(longLine);
    }
    QCOMPARE(SlotTexts(window), QStringList(kScriptLineCount, longLine));
  }

  void helpAndAboutShareTheCredit() {
    KeyBindWindow& window = openWindow();
    Click(window, u"Label40"_s);
    Click(window, u"Label39"_s);
    QCOMPARE(recorder_->messages.size(), 2);
    QCOMPARE(recorder_->messages[0].title, u"About"_s);
    QCOMPARE(recorder_->messages[1].title, u"Help"_s);
    const QString credit = recorder_->messages[0].text;
    QVERIFY(credit.contains(u"Quillmere"_s));
    QVERIFY(credit.contains(u"2003"_s));
    QVERIFY(!credit.contains(u'\n'));
    QCOMPARE(recorder_->messages[1].text, kHelpSentence + u' ' + credit);
  }

  // The buttons beyond the right edge answer to Alt and their letter.
  void accessKeysOfTheUnseenButtons_data() {
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("currentWindow");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("Alt+P photon jump")
        << 'P' << FormName::kKeyBindFunctions << kPhotonJumpPanel << QStringList();
    QTest::addRow("Alt+R refresh")
        << 'R' << FormName::kKeyBindFunctions << kPanel1 << QStringList{Info(u"Refreshed"_s)};
    QTest::addRow("Alt+B back") << 'B' << FormName::kMainMenu << QStringList() << QStringList();
    QTest::addRow("Alt+M my codes")
        << 'M' << FormName::kViewAllLines << QStringList() << QStringList();
  }
  void accessKeysOfTheUnseenButtons() {
    QFETCH(char, key);
    QFETCH(QString, currentWindow);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);
    KeyBindWindow& window = openWindow();
    Click(window, u"Label21"_s);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, key, Qt::AltModifier);

    QTRY_COMPARE(Recorded(*recorder_), messages);
    QTRY_COMPARE(navigator_->currentWindow()->objectName(), currentWindow);
    for (const QString& name : shown) {
      QTRY_VERIFY2(Shown(*navigator_->currentWindow(), name), qPrintable(name));
    }
    FlushDeletes();
  }

  // Several unseen buttons share K; each Alt+K moves the focus to the next of
  // them and Space presses it.
  void sharedAccessKeyMovesTheFocus() {
    const QStringList keyFunctionButtons = {u"Command160"_s, u"Command161"_s, u"Command162"_s};
    KeyBindWindow& window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    QVERIFY2(keyFunctionButtons.contains(first->objectName()), qPrintable(first->objectName()));
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second != first);
    QVERIFY2(keyFunctionButtons.contains(second->objectName()), qPrintable(second->objectName()));
    QCOMPARE(Recorded(*recorder_), QStringList());
    QVERIFY(Shown(window, u"Label2"_s));

    QTest::keyClick(second, Qt::Key_Space);

    const QStringList panels[] = {kPanel1, kPanel2, kPanel3};
    for (const QString& name : panels[keyFunctionButtons.indexOf(second->objectName())]) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
  }

 private:
  KeyBindWindow& openWindow() {
    navigator_->switchWindow(FormName::kKeyBindFunctions);
    auto* window = qobject_cast<KeyBindWindow*>(navigator_->currentWindow());
    if (window == nullptr) {
      qFatal("The key bind window did not open");
    }
    return *window;
  }

  static QStringList linksShownAtStart() {
    return kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s, u"Label16"_s, u"Label19"_s,
                                       u"Label21"_s, u"Label22"_s, u"Label27"_s, u"Label41"_s,
                                       u"Label42"_s, u"Label49"_s, u"Label43"_s, u"Label44"_s};
  }
  static QStringList lineSlotsShown() {
    QStringList names;
    for (int slot = 9; slot <= kScriptLineCount; ++slot) {
      names.append(u"Text"_s + QString::number(slot));
    }
    return names;
  }

  std::unique_ptr<GameFolder> game_;
  std::unique_ptr<MessageRecorder> recorder_;
  std::unique_ptr<Navigator> navigator_;
};

QTEST_MAIN(KeyBindWindowTest)
#include "tst_key_bind_window.moc"
