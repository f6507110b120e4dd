#include "ui/single_line_validator.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

bool IsLineEnd(QChar character) {
  return character == u'\r' || character == u'\n';
}

}  // namespace

const SingleLineValidator* SingleLineValidator::shared() {
  static QPointer<SingleLineValidator> validator;
  if (validator.isNull()) {
    validator = new SingleLineValidator(QCoreApplication::instance());
  }
  return validator;
}

QValidator::State SingleLineValidator::validate(QString& input, int& pos) const {
  if (!input.contains(u'\r') && !input.contains(u'\n')) {
    return Acceptable;
  }
  // The cursor stands right after whatever was just inserted, so a line end
  // there is the one that ended the pasted or dropped text.
  QString oneLine;
  oneLine.reserve(input.size());
  qsizetype newPos = -1;
  qsizetype i = 0;
  while (i < input.size()) {
    if (newPos < 0 && i >= pos) {
      newPos = oneLine.size();
    }
    if (!IsLineEnd(input[i])) {
      oneLine += input[i];
      ++i;
      continue;
    }
    qsizetype end = i + 1;
    if (input[i] == u'\r' && end < input.size() && input[end] == u'\n') {
      ++end;
    }
    if (end != pos && end != input.size()) {
      oneLine += u' ';
    }
    i = end;
  }
  if (newPos < 0) {
    newPos = oneLine.size();
  }
  input = oneLine;
  pos = static_cast<int>(newPos);
  return Acceptable;
}
