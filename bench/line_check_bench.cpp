// Checking a field's line for what the game will do with it, against the setText on
// that field that the check follows: a typical line and a line of 1,023 characters.
// Prints one "BENCH <name> ratio=<check/setText> goal=<goal>" line a figure.

#include "game/line_findings.h"
#include "interleaved_comparison.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

void Report(const char* name, const Comparison& comparison, double goal) {
  const double ratio = comparison.measured / comparison.floor;
  std::printf("BENCH %s ratio=%.3f goal=%.1f\n", name, ratio, goal);
  std::printf("# %s: check %.2f us, QLineEdit::setText %.2f us%s\n", name, comparison.measured,
              comparison.floor, ratio <= goal ? "" : "  (misses its goal)");
}

// Two texts that differ in the character before the last, so that every setText changes
// the field.
std::vector<QString> Alternating(const QString& text) {
  QString other = text;
  QChar& changed = other[other.size() - 2];
  changed = changed == u'a' ? u'b' : u'a';
  return {text, other};
}

void CompareOn(QLineEdit& field, const char* name, const QString& text) {
  const std::vector<QString> texts = Alternating(text);
  qsizetype findings = 0;
  const Comparison comparison = Compare(
      [&](int i) { findings += CheckScriptLine(texts[static_cast<std::size_t>(i % 2)]).size(); },
      [&](int i) { field.setText(texts[static_cast<std::size_t>(i % 2)]); }, 101, 200);
  if (findings < 0) {
    std::abort();  // keeps the checks from being optimised away
  }
  Report(name, comparison, 1.0);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QLineEdit field;
  field.setMaxLength(32767);
  field.show();
  QApplication::processEvents();

  // A key function's set line, as the key bind window builds it.
  CompareOn(field, "line_check_typical", QStringLiteral("set name1 \"name ^1Red^7Shirt\""));
  // A bound command list filling the game's command line: the most words to read.
  QString longLine = QStringLiteral("bind x \"");
  while (longLine.size() < 1018) {
    longLine += QStringLiteral("wait;");
  }
  longLine += QStringLiteral("say").leftJustified(1022 - longLine.size(), u'x') + u'"';
  if (longLine.size() != 1023) {
    std::abort();
  }
  CompareOn(field, "line_check_1023", longLine);
  return 0;
}
