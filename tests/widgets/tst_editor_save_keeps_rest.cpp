// A save through an editor window's Save button keeps the lines of a longer
// script after the 25th, byte for byte, and the load tells the player so.
#include "editor_harness.h"
#include "windows/key_bind_window.h"
#include "windows/other_features_window.h"
#include "windows/view_all_lines_window.h"

#include <QTest>

namespace {

using Messages = QList<MessageRecorder::Message>;

FormWindow* MakeWindow(const QString& formName, Navigator& navigator) {
  if (formName == FormName::kKeyBindFunctions) {
    return new KeyBindWindow(navigator);
  }
  if (formName == FormName::kOtherFeatures) {
    return new OtherFeaturesWindow(navigator);
  }
  return new ViewAllLinesWindow(navigator);
}

QByteArray Lines(int first, int last) {
  QByteArray bytes;
  for (int line = first; line <= last; ++line) {
    bytes += "bind k" + QByteArray::number(line) + " say line " + QByteArray::number(line) + "\r\n";
  }
  return bytes;
}

// Lines of the player's own after the 25th: a lone LF, an empty line, 8-bit
// bytes and a last line without a line end.
const QByteArray kRest =
    "bind k26 say line 26\nbind k27 say \xe9t\xe9 \x80\r\n\r\nbind k28 say end";

}  // namespace

class EditorSaveKeepsRestTest final : public QObject {
  Q_OBJECT

 private slots:
  void saveButtonKeepsTheLinesAfterThe25th_data() {
    QTest::addColumn<QString>("formName");
    QTest::addRow("Form2, key bind functions") << FormName::kKeyBindFunctions;
    QTest::addRow("Form3, view all lines") << FormName::kViewAllLines;
    QTest::addRow("Form4, other features") << FormName::kOtherFeatures;
  }
  void saveButtonKeepsTheLinesAfterThe25th() {
    QFETCH(QString, formName);
    EditorSession session(
        formName, [formName](Navigator& navigator) { return MakeWindow(formName, navigator); });
    session.folder.writeScript(Lines(1, 25) + kRest);

    FormWindow* window = session.open();
    QCOMPARE(session.messages.messages,
             (Messages{{QStringLiteral("Information"),
                        QStringLiteral("The script holds more than 25 lines. This program shows "
                                       "its first 25 lines; saving keeps the lines after them as "
                                       "they are.")}}));
    session.messages.messages.clear();
    Field(window, QStringLiteral("Text17"))->setText(QStringLiteral("seta cg_fov 110"));
    QVERIFY(Click(window, QStringLiteral("Command1")));

    QCOMPARE(session.messages.messages,
             (Messages{{QStringLiteral("Information"),
                        QStringLiteral("CFG File has been changed! See file C:\\Program "
                                       "Files\\Raven\\Star Trek Voyager Elite "
                                       "Force\\BaseEF\\autoexec.cfg")}}));
    QCOMPARE(session.folder.readScript(),
             Lines(1, 16) + "seta cg_fov 110\r\n" + Lines(18, 25) + kRest);
  }
};

QTEST_MAIN(EditorSaveKeepsRestTest)
#include "tst_editor_save_keeps_rest.moc"
