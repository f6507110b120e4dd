#include "game/line_findings.h"

QList<LineFinding> CheckScriptLine(QStringView) {
  return {};
}

QList<LineFinding> CheckScriptSize(qint64) {
  return {};
}
