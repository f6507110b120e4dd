// Writes the window floors: for each editor window, plain Qt code that builds
// the same widget tree, taken from the program's own window after it loaded
// the benchmark script.
//
//   floor_generator <folder>   (writes form2_floor.cpp, form3_floor.cpp and
//                               form4_floor.cpp there; bench/floors is theirs)

#include "bench_script.h"
#include "floor_source.h"
#include "form_registry.h"
#include "platform/message.h"
#include "ui/form_names.h"
#include "ui/form_window.h"
#include "ui/navigator.h"
#include "ui/program_look.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

class FailOnMessage final : public MessagePresenter {
 public:
  void present(const QString& title, const QString& text) override {
    std::fprintf(stderr, "unexpected message \"%s\": %s\n", qUtf8Printable(title),
                 qUtf8Printable(text));
    std::exit(1);
  }
};

struct Floor {
  const QString& formName;
  const char* fileName;
  const char* functionName;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor_generator <folder>\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The same windows whatever the desktop: font metrics do not depend on it.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir prefix;
  qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
  WriteBenchScript(prefix.path());

  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyProgramLook(app);
  FailOnMessage failOnMessage;
  SetMessagePresenter(&failOnMessage);

  Navigator navigator;
  RegisterForms(navigator);
  navigator.start(FormName::kMainMenu);
  const Floor floors[] = {
      {FormName::kKeyBindFunctions, "form2_floor.cpp", "BuildKeyBindFunctionsFloor"},
      {FormName::kViewAllLines, "form3_floor.cpp", "BuildViewAllLinesFloor"},
      {FormName::kOtherFeatures, "form4_floor.cpp", "BuildOtherFeaturesFloor"},
  };
  int status = 0;
  for (const Floor& floor : floors) {
    navigator.switchWindow(floor.formName);
    QCoreApplication::processEvents();
    const QString source = FloorSource(*navigator.currentWindow(), floor.formName,
                                       QString::fromLatin1(floor.functionName));
    QFile file(folder + u'/' + QString::fromLatin1(floor.fileName));
    const QByteArray bytes = source.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
      std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file.fileName()));
      status = 1;
    }
  }
  SetMessagePresenter(nullptr);
  return status;
}
