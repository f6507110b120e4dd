// Loads or saves a script in a process of its own, so that a test can run it
// under a file size limit or as another user, and prints the error number of
// the outcome (0 for success).
//
//   script_file_helper load <path>
//   script_file_helper save <path> <line length>   (25 lines of that many "x")
//   script_file_helper blank <path>                 (the blank script)

#include "script/blank_script.h"
#include "script/script_file.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <variant>

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QTextStream out(stdout);
  if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("load")) {
    const LoadOutcome outcome = LoadScript(arguments.at(2));
    const auto* error = std::get_if<ScriptFileError>(&outcome);
    out << (error ? error->number : 0) << Qt::endl;
    return 0;
  }
  if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("save")) {
    ScriptDocument document;
    document.fill(QString(arguments.at(3).toInt(), u'x'));
    const auto error = SaveScript(arguments.at(2), document);
    out << (error ? error->number : 0) << Qt::endl;
    return 0;
  }
  if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("blank")) {
    const auto error = WriteBlankScript(arguments.at(2), BlankScriptDocument());
    out << (error ? error->number : 0) << Qt::endl;
    return 0;
  }
  QTextStream(stderr) << "usage: script_file_helper load PATH | save PATH LINE_LENGTH | blank PATH"
                      << Qt::endl;
  return 2;
}
