/*
 * Tests the key bind window, built by its own factory inside an EditorSession whose script file
 * holds 25 known lines. init gives every test function and data row a fresh session and starts the
 * navigator on the main menu. openWindow then switches to the key bind form, which loads the file
 * into the slot fields Text1 to Text25. Tests click controls by name, type into fields, and
 * compare slot texts, other fields, which controls are shown, the messages said and the bytes on
 * disk. Slots 1 to 8 sit inside the three key function panels and the photon jump panel, which
 * share one place and show one at a time.
 */
#include "editor_harness.h"

#include "windows/key_bind_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The set line that enabling the photon jump writes into slot 8, compared verbatim. It is 227
// characters long, a figure the byte count in workedExampleSavesTheExactBytes uses.
const QString kPhotonJumpSetLine =
    u"set \"rocketjump\" \"cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;"
    "cl_pitchspeed 140;wait;wait;wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;"
    "wait;wait;+lookup;cl_pitchspeed 3000;wait;wait;wait;-lookup\""_s;

// Lines the player might have, one a slot, each telling its slot.
QStringList FileLines(const QString& stem = u"seta zv_line"_s) {
  // Each line names its own slot and value; slot 6, for example, gives "seta zv_line6 60". A line
  // landing in a wrong slot therefore shows up in any comparison.
  QStringList lines;
  for (int slot = 1; slot <= 25; ++slot) {
    lines.append(stem + QString::number(slot) + u' ' + QString::number(slot * 10));
  }
  return lines;
}

// The labels, the two slot fields, the key and value fields and the three builder buttons of key
// function panel 1. The next two lists are the same for panels 2 and 3.
const QStringList kPanel1 = {u"Label1"_s,  u"Label2"_s,   u"Label8"_s,   u"Label4"_s,
                             u"Label5"_s,  u"Text1"_s,    u"Text2"_s,    u"Text101"_s,
                             u"Text102"_s, u"Command2"_s, u"Command4"_s, u"Command11"_s};
const QStringList kPanel2 = {u"Label9"_s,  u"Label14"_s,  u"Label6"_s,   u"Label11"_s,
                             u"Label12"_s, u"Text3"_s,    u"Text4"_s,    u"Text103"_s,
                             u"Text104"_s, u"Command5"_s, u"Command6"_s, u"Command12"_s};
const QStringList kPanel3 = {u"Label15"_s, u"Label7"_s,   u"Label13"_s,  u"Label17"_s,
                             u"Label18"_s, u"Text5"_s,    u"Text6"_s,    u"Text105"_s,
                             u"Text106"_s, u"Command7"_s, u"Command8"_s, u"Command13"_s};
// The photon jump panel has one key field, Text200, plus slots 7 and 8 and an enable and a disable
// button.
const QStringList kPhotonJumpPanel = {u"Label10"_s, u"Label3"_s,    u"Text200"_s,  u"Text7"_s,
                                      u"Text8"_s,   u"Command14"_s, u"Command15"_s};
const QStringList kLegend = {u"Label30"_s, u"Label31"_s, u"Label32"_s, u"Label33"_s,
                             u"Label34"_s, u"Label35"_s, u"Label36"_s, u"Label37"_s};
// Links shown at start and after the fields are cleared; showing the colour codes hides them and
// hiding the codes brings them back.
const QStringList kCommandLinks = {u"Label39"_s, u"Label40"_s, u"Label23"_s,
                                   u"Label20"_s, u"Label25"_s, u"Label26"_s};

// The key, value, quote and path fields with the texts a newly loaded window shows.
QMap<QString, QString> StartTexts() {
  // Panel key fields start as a, b and c with values of 300, the photon jump key as ctrl, the
  // quote field as a double quote and the path field as kDefaultPath. These are what the builders
  // use unless a test types others.
  return {{u"Text101"_s, u"a"_s},    {u"Text102"_s, u"300"_s}, {u"Text103"_s, u"b"_s},
          {u"Text104"_s, u"300"_s},  {u"Text105"_s, u"c"_s},   {u"Text106"_s, u"300"_s},
          {u"Text200"_s, u"ctrl"_s}, {u"Text100"_s, u"\""_s},  {u"Text120"_s, kDefaultPath}};
}

}  // namespace

using TextMap = QMap<QString, QString>;

class KeyBindWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The factory builds a fresh KeyBindWindow when the navigator switches to the form. The script
    // is written before the window exists, so loading on open sees these lines.
    session_ = std::make_unique<EditorSession>(FormName::kKeyBindFunctions,
                                               [](Navigator& n) { return new KeyBindWindow(n); });
    session_->folder.writeScript(ScriptBytes(FileLines()));
    // The navigator starts from the main menu, so openWindow always switches away from another
    // form.
    session_->navigator.start(FormName::kMainMenu);
  }

  // Runs after every test function and data row, so each one meets a window built anew by init and
  // openWindow.
  void cleanup() {
    session_.reset();
    DeleteClosedWindows();
  }

  void stateAfterLoading() {
    KeyBindWindow* window = openWindow();

    QCOMPARE(window->objectName(), u"Form2"_s);
    QCOMPARE(window->windowTitle(), u"STEP 1 - Key Bind Functions Star Trek Elite Force"_s);
    QCOMPARE(window->size(), QSize(378, 467));
    QVERIFY(window->isVisible());
    QCOMPARE(Said(session_->messages), QStringList());
    // The slots show the file written in init line for line, which proves the window loaded the
    // script when it opened.
    QCOMPARE(SlotTexts(window), FileLines());
    const TextMap start = StartTexts();
    for (auto it = start.begin(); it != start.end(); ++it) {
      QCOMPARE(Field(window, it.key())->text(), it.value());
    }
    // Slots 9 to 25 stand outside the panels and are shown; slots 1 and 2 come with panel 1.
    for (const QString& name : kPanel1 + linksShownAtStart() + lineSlotsShown()) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    // The other panels, the colour legend, the path and quote fields, and Label29 and Label38,
    // which appear with the path field and the legend, all start hidden.
    for (const QString& name :
         kPanel2 + kPanel3 + kPhotonJumpPanel + kLegend +
             QStringList{u"Text120"_s, u"Text100"_s, u"Label29"_s, u"Label38"_s}) {
      QVERIFY2(!Shown(window, name), qPrintable(name));
    }
  }

  // The three panels share their places; each control keeps its own caption.
  void keyFunctionPanelsShareTheirPlaces_data() {
    // Controls of different panels are checked at the same geometry: Text103 and Text200 both sit
    // at (8, 56), though only one is visible at a time.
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
    // The line labels of panels 1 and 3 share a corner but differ in width.
    QTest::addRow("line label 1") << u"Label4"_s << u"Line 01"_s << QRect(488, 256, 65, 17)
                                  << QString();
    QTest::addRow("line label 3") << u"Label17"_s << u"Line 05"_s << QRect(488, 256, 41, 17)
                                  << QString();
    QTest::addRow("photon jump key") << u"Text200"_s << u"ctrl"_s << QRect(8, 56, 81, 19)
                                     << u"Enter a key to configure on your keyboard"_s;
    // Hidden controls still keep their geometry and tooltip.
    QTest::addRow("path field") << u"Text120"_s << kDefaultPath << QRect(408, 272, 233, 19)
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
    KeyBindWindow* window = openWindow();
    QWidget* widget = Control<QWidget>(window, control);
    // Line edits are read through Field. Labels and buttons are read through their text property,
    // which both QLabel and QAbstractButton provide.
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
    // Each caption begins with ^ and a digit. The check is on the WindowText role of the label's
    // palette, which QLabel draws its text with.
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
    KeyBindWindow* window = openWindow();
    QWidget* widget = Control<QWidget>(window, label);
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

    // Empty lists and maps stand for no clicks, no typing, no changes, no visibility checks or no
    // messages, depending on the column.
    const QStringList none;
    const TextMap same;

    // Each panel can be reached by a label and by a button. A row names the panel shown and the
    // three others hidden.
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
    // Switching panels does not touch typed fields: the key field and slot of panel 3 keep what
    // was typed.
    QTest::addRow("Command160 goes back to panel 1 and keeps edits")
        << QStringList{u"Label21"_s} << TextMap{{u"Text105"_s, u"q"_s}, {u"Text5"_s, u"typed"_s}}
        << u"Command160"_s << TextMap{{u"Text105"_s, u"q"_s}, {u"Text5"_s, u"typed"_s}} << kPanel1
        << kPanel2 + kPanel3 + kPhotonJumpPanel << none;

    // A builder writes a bind line into its panel's first slot and a set line into its second,
    // from the panel's key and value fields; here those are a and 300.
    QTest::addRow("run speed 1") << none << same << u"Command2"_s
                                 << TextMap{{u"Text1"_s, u"bind a vstr speed1"_s},
                                            {u"Text2"_s, u"set speed1 \"g_speed 300\""_s}}
                                 << kPanel1 << none << none;
    // Values typed into panel 2 after it is shown are what the builder uses: x and 800.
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
    // Blanks in the key are kept on both sides, giving two spaces around c. An empty value leaves
    // a trailing blank after g_gravity.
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
    // The builder overwrites a slot edited by hand.
    QTest::addRow("name 3 over a hand edit")
        << QStringList{u"Label21"_s} << TextMap{{u"Text6"_s, u"my own"_s}} << u"Command13"_s
        << TextMap{{u"Text5"_s, u"bind c vstr name3"_s}, {u"Text6"_s, u"set name3 \"name 300\""_s}}
        << none << none << none;
    // The builders wrap the set line's command in whatever Text100 holds, even though Text100 is
    // never shown.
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
    // The photon jump key goes inside double quotes, blank included.
    QTest::addRow("enable photon jump with a key of blanks")
        << QStringList{u"Label22"_s} << TextMap{{u"Text200"_s, u"mouse 2"_s}} << u"Command14"_s
        << TextMap{{u"Text200"_s, u"mouse 2"_s},
                   {u"Text7"_s, u"bind \"mouse 2\" vstr \"rocketjump\""_s},
                   {u"Text8"_s, kPhotonJumpSetLine}}
        << none << none << none;
    // Disabling after enabling sets both photon jump slots to kEmty rather than to an empty
    // string.
    QTest::addRow("disable photon jump")
        << QStringList{u"Label22"_s, u"Command14"_s} << same << u"Command15"_s
        << TextMap{{u"Text7"_s, kEmty}, {u"Text8"_s, kEmty}} << none << none << none;

    // Label24 shows the legend and Label38. It hides the links, itself, Label28, and the path
    // controls that Label28 opened beforehand.
    QTest::addRow("show colour codes")
        << QStringList{u"Label28"_s} << same << u"Label24"_s << same
        << kLegend + QStringList{u"Label38"_s}
        << kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s, u"Label29"_s, u"Text120"_s}
        << none;
    // Label38 brings the links and both toggles back but leaves the legend and the path controls
    // hidden, even though the path was shown before the legend.
    QTest::addRow("hide colour codes leaves the path hidden")
        << QStringList{u"Label28"_s, u"Label24"_s} << same << u"Label38"_s << same
        << kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s}
        << kLegend + QStringList{u"Label38"_s, u"Label29"_s, u"Text120"_s} << none;
    // Label28 shows the path label and field and hides itself; Label29 reverses that.
    QTest::addRow("show script path")
        << none << same << u"Label28"_s << same << QStringList{u"Label29"_s, u"Text120"_s}
        << QStringList{u"Label28"_s} << none;
    QTest::addRow("hide script path")
        << QStringList{u"Label28"_s} << same << u"Label29"_s << same << QStringList{u"Label28"_s}
        << QStringList{u"Label29"_s, u"Text120"_s} << none;
  }
  void events() {
    QFETCH(QStringList, setup);
    QFETCH(TextMap, before);
    QFETCH(QString, control);
    QFETCH(TextMap, after);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, messages);

    KeyBindWindow* window = openWindow();
    for (const QString& name : setup) {
      QVERIFY(Click(window, name));
    }
    for (auto it = before.begin(); it != before.end(); ++it) {
      Field(window, it.key())->setText(it.value());
    }
    // Messages from the setup clicks are dropped, so only those of the tested click are compared.
    session_->messages.messages.clear();

    QVERIFY(Click(window, control));

    // Everything the row names no change for keeps its text.
    QStringList expectedSlots = FileLines();
    TextMap expectedFields = StartTexts();
    for (auto it = after.begin(); it != after.end(); ++it) {
      // The key decides slot or field. mid(4) of Text17 is 17, slot index 16. Text105 gives 105,
      // outside 1 to 25, so it is a field. Keys not in StartTexts are added to the fields checked.
      const int slot = it.key().mid(4).toInt();
      if (slot >= 1 && slot <= 25) {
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
    QCOMPARE(Said(session_->messages), messages);
    // The quote field stays hidden whatever was clicked.
    QVERIFY(!Shown(window, u"Text100"_s));
    // Only a save writes the file, and it writes the 25 slots.
    const bool saves = control == u"Label26"_s || control == u"Command1"_s;
    // No row here clicks either save control, so every row expects the file as written in init.
    QCOMPARE(session_->folder.readScript(), ScriptBytes(saves ? expectedSlots : FileLines()));
  }

  void clearFields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("photonJumpKey");
    // The two clear controls differ only in whether the photon jump key is emptied.
    QTest::addRow("Clear Fields button keeps the photon jump key") << u"Command10"_s << u"shift"_s;
    QTest::addRow("Clear All Fields link empties it") << u"Label23"_s << QString();
  }
  void clearFields() {
    QFETCH(QString, control);
    QFETCH(QString, photonJumpKey);
    KeyBindWindow* window = openWindow();
    // The photon jump panel is shown first and its key filled with shift. The path is changed so
    // the checks can show clearing leaves it alone.
    QVERIFY(Click(window, u"Label22"_s));
    Field(window, u"Text200"_s)->setText(u"shift"_s);
    Field(window, u"Text120"_s)->setText(u"C:\\elsewhere.cfg"_s);

    QVERIFY(Click(window, control));

    // All 25 slots become empty strings, not kEmty.
    QCOMPARE(SlotTexts(window), QStringList(25, QString()));
    // Every key and value field is emptied except Text102, which receives kQuillmere; the quote
    // and path fields keep their values.
    const TextMap expected = {{u"Text101"_s, u""_s},
                              {u"Text102"_s, kQuillmere},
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
    QCOMPARE(Said(session_->messages), QStringList{kClearedMessage});
    // The photon jump panel stays up and the links come back, while panel 1, the legend and the
    // path field stay hidden.
    for (const QString& name : kPhotonJumpPanel + kCommandLinks) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
    for (const QString& name : kPanel1 + kLegend + QStringList{u"Text120"_s}) {
      QVERIFY2(!Shown(window, name), qPrintable(name));
    }
    // Clearing only changes the window; the file still holds the lines from init.
    QCOMPARE(session_->folder.readScript(), ScriptBytes(FileLines()));

    // The builders take the cleared fields as they stand.
    QVERIFY(Click(window, u"Command160"_s));
    QVERIFY(Click(window, u"Command2"_s));
    // With the key empty, the bind line keeps both spaces around it, and the value is the text of
    // kQuillmere; the third slot stays empty.
    QCOMPARE(SlotTexts(window).mid(0, 3),
             (QStringList{u"bind  vstr speed1"_s, u"set speed1 \"g_speed -- Quillmere --\""_s,
                          QString()}));
  }

  // Command140 makes the other features form the navigator's current window, application modal,
  // while this window stays visible beneath it.
  void colourCodesShowOtherFeaturesOverThisWindow() {
    KeyBindWindow* window = openWindow();
    QVERIFY(Click(window, u"Command140"_s));
    FormWindow* over = session_->navigator.currentWindow();
    QCOMPARE(over->objectName(), FormName::kOtherFeatures);
    QVERIFY(over->isVisible());
    QCOMPARE(over->windowModality(), Qt::ApplicationModal);
    QVERIFY(window->isVisible());
  }

  // A blank script loaded, run speed 1, gravity 2, the photon jump and a line
  // of the player's own, saved.
  void workedExampleSavesTheExactBytes() {
    // Every slot starts as kEmty, so untouched slots save as that text and the byte count below
    // can add them up.
    session_->folder.writeScript(ScriptBytes(QStringList(25, kEmty)));
    KeyBindWindow* window = openWindow();

    QVERIFY(Click(window, u"Command2"_s));
    QVERIFY(Click(window, u"Label19"_s));
    QVERIFY(Click(window, u"Command6"_s));
    QVERIFY(Click(window, u"Label22"_s));
    QVERIFY(Click(window, u"Command14"_s));
    // Slot 17 is replaced by typing over a full selection, through key events rather than setText.
    QLineEdit* slot17 = Field(window, u"Text17"_s);
    slot17->selectAll();
    QTest::keyClicks(slot17, u"seta cg_fov 110"_s);
    // Command1 saves. The expected list fills slots 1 and 2 from run speed 1, 3 and 4 from gravity
    // 2, 7 and 8 from the photon jump, and index 16 from the typed line.
    QVERIFY(Click(window, u"Command1"_s));

    QStringList expected(25, kEmty);
    expected[0] = u"bind a vstr speed1"_s;
    expected[1] = u"set speed1 \"g_speed 300\""_s;
    expected[2] = u"bind b vstr grav2"_s;
    expected[3] = u"set grav2 \"g_gravity 300\""_s;
    expected[6] = u"bind \"ctrl\" vstr \"rocketjump\""_s;
    expected[7] = kPhotonJumpSetLine;
    expected[16] = u"seta cg_fov 110"_s;
    const QByteArray bytes = session_->folder.readScript();
    QCOMPARE(bytes, ScriptBytes(expected));
    // The 18 slots left at kEmty count 12 bytes apiece. The bracket adds the lengths of the seven
    // written lines in slot order, 18 + 24 + 17 + 25 + 29 + 227 + 15 = 355, and each written line
    // adds 2 bytes more, giving 216 + 355 + 14 = 585.
    QCOMPARE(bytes.size(), 18 * 12 + (18 + 24 + 17 + 25 + 29 + 227 + 15) + 7 * 2);
    QCOMPARE(Said(session_->messages), QStringList{kSavedMessage});

    // Loaded again and saved, the file comes out the same.
    QVERIFY(Click(window, u"Label25"_s));
    QVERIFY(Click(window, u"Label26"_s));
    // Reloading with Label25 and saving with Label26 leaves both the slots and the file unchanged
    // for these lines.
    QCOMPARE(SlotTexts(window), expected);
    QCOMPARE(session_->folder.readScript(), bytes);
  }

  void slotFieldsHoldLongTexts() {
    KeyBindWindow* window = openWindow();
    // 40004 characters is past QLineEdit's default maximum length of 32767, which setText would
    // truncate to, so the check shows the slot fields accept longer text.
    const QString longLine = u"say "_s + QString(40000, u'x');
    for (int slot = 1; slot <= 25; ++slot) {
      Field(window, u"Text"_s + QString::number(slot))->setText(longLine);
    }
    QCOMPARE(SlotTexts(window), QStringList(25, longLine));
  }

  void helpAndAboutShareTheCredit() {
    KeyBindWindow* window = openWindow();
    QVERIFY(Click(window, u"Label40"_s));
    QVERIFY(Click(window, u"Label39"_s));
    // Said joins each message's title and text with '|', as the expected strings show. About comes
    // before Help because Label40 is clicked first.
    QCOMPARE(Said(session_->messages),
             (QStringList{u"About|Elite Force Zorvandel 1.0 made by Quillmere, Brackenford 2003"_s,
                          u"Help|Press one of the key functions to bind key(s) to specific "
                          "commands, You can also add your codes into the lines. Elite Force "
                          "Zorvandel 1.0 made by Quillmere, Brackenford 2003"_s}));
  }

  // The buttons beyond the right edge answer to Alt and their letter.
  void accessKeysOfTheUnseenButtons_data() {
    // Each row gives the letter pressed with Alt, the form expected as current afterwards, the
    // controls shown on it and the messages said.
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("currentWindow");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("messages");
    QTest::addRow("Alt+P photon jump")
        << 'P' << FormName::kKeyBindFunctions << kPhotonJumpPanel << QStringList();
    // Refresh returns to panel 1 and says kRefreshedMessage.
    QTest::addRow("Alt+R refresh")
        << 'R' << FormName::kKeyBindFunctions << kPanel1 << QStringList{kRefreshedMessage};
    QTest::addRow("Alt+B back") << 'B' << FormName::kMainMenu << QStringList() << QStringList();
    QTest::addRow("Alt+M my codes")
        << 'M' << FormName::kViewAllLines << QStringList() << QStringList();
  }
  void accessKeysOfTheUnseenButtons() {
    QFETCH(char, key);
    QFETCH(QString, currentWindow);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, messages);
    KeyBindWindow* window = openWindow();
    // Panel 3 is shown first, so a return to panel 1 or a switch to the photon jump panel is
    // visible.
    QVERIFY(Click(window, u"Label21"_s));
    // Access keys go to the active window, so a keystroke sent before activation would be lost.
    QVERIFY(QTest::qWaitForWindowActive(window));

    QTest::keyClick(window, key, Qt::AltModifier);

    // QTRY_ waits because the form switch may finish only after events are processed.
    QTRY_COMPARE(Said(session_->messages), messages);
    QTRY_COMPARE(session_->navigator.currentWindow()->objectName(), currentWindow);
    for (const QString& name : shown) {
      QTRY_VERIFY2(Shown(session_->navigator.currentWindow(), name), qPrintable(name));
    }
    DeleteClosedWindows();
  }

  // Several unseen buttons share K; each Alt+K moves the focus to the next of
  // them and Space presses it.
  void sharedAccessKeyMovesTheFocus() {
    const QStringList keyFunctionButtons = {u"Command160"_s, u"Command161"_s, u"Command162"_s};
    KeyBindWindow* window = openWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // When several widgets share one access key, Qt moves the focus among them instead of pressing
    // one, so two presses land on two different buttons.
    QTest::keyClick(window, Qt::Key_K, Qt::AltModifier);
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first != nullptr);
    QVERIFY2(keyFunctionButtons.contains(first->objectName()), qPrintable(first->objectName()));
    QTest::keyClick(window, Qt::Key_K, Qt::AltModifier);
    QWidget* second = QApplication::focusWidget();
    QVERIFY(second != first);
    QVERIFY2(keyFunctionButtons.contains(second->objectName()), qPrintable(second->objectName()));
    QCOMPARE(Said(session_->messages), QStringList());
    // Panel 1 is still shown, so neither Alt+K pressed a button.
    QVERIFY(Shown(window, u"Label2"_s));

    QTest::keyClick(second, Qt::Key_Space);

    // The focused button's index in keyFunctionButtons picks its panel: Command160 panel 1,
    // Command161 panel 2, Command162 panel 3.
    const QStringList panels[] = {kPanel1, kPanel2, kPanel3};
    for (const QString& name : panels[keyFunctionButtons.indexOf(second->objectName())]) {
      QVERIFY2(Shown(window, name), qPrintable(name));
    }
  }

 private:
  KeyBindWindow* openWindow() {
    // qFatal stops the whole run if the current window after the switch is not a KeyBindWindow.
    session_->navigator.switchWindow(FormName::kKeyBindFunctions);
    auto* window = qobject_cast<KeyBindWindow*>(session_->navigator.currentWindow());
    if (window == nullptr) {
      qFatal("The key bind window did not open");
    }
    return window;
  }

  // Links and labels visible beside panel 1 on a freshly opened window.
  static QStringList linksShownAtStart() {
    return kCommandLinks + QStringList{u"Label24"_s, u"Label28"_s, u"Label16"_s, u"Label19"_s,
                                       u"Label21"_s, u"Label22"_s, u"Label27"_s, u"Label41"_s,
                                       u"Label42"_s, u"Label49"_s, u"Label43"_s, u"Label44"_s};
  }
  static QStringList lineSlotsShown() {
    // Only slots 9 to 25, since slots 1 to 8 belong to the panels and follow their visibility.
    QStringList names;
    for (int slot = 9; slot <= 25; ++slot) {
      names.append(u"Text"_s + QString::number(slot));
    }
    return names;
  }

  // Created in init and destroyed in cleanup for every test function and data row.
  std::unique_ptr<EditorSession> session_;
};

QTEST_MAIN(KeyBindWindowTest)
#include "tst_key_bind_window.moc"
