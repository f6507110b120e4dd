#pragma once

#include <QValidator>

// Keeps a field on one line, whatever is pasted or dropped into it: a line end
// (CR LF, CR or LF) that ends the inserted text is dropped, and any other
// becomes one blank. A slot that held a line end would be saved as two lines.
class SingleLineValidator final : public QValidator {
  Q_OBJECT

 public:
  explicit SingleLineValidator(QObject* parent) : QValidator(parent) {}

  // The one the program's fields share, owned by the application: a validator
  // of its own for each field would cost every window opening for nothing.
  static const SingleLineValidator* shared();

  // Rewrites input in place and moves pos with the text; never refuses.
  State validate(QString& input, int& pos) const override;
};
