#include "ui/design_font.h"

#include <QStringList>

namespace {

QStringList DesignFontFamilies(const char* family) {
#ifdef Q_OS_WIN
  return {QString::fromUtf8(family), QStringLiteral("Arial")};
#else
  // Arial and MS Sans Serif are Windows fonts. Liberation Sans has Arial's
  // metrics and is asked for first: looking up a family the desktop lacks
  // costs a font-configuration search each time, several milliseconds at
  // start-up.
  return {QStringLiteral("Liberation Sans"), QString::fromUtf8(family), QStringLiteral("Arial")};
#endif
}

}  // namespace

QFont DesignFont(const ControlFont& design, const QFont& base) {
  QFont font = base;
  font.setFamilies(DesignFontFamilies(design.family));
  font.setPixelSize(qRound(design.points * 96.0 / 72.0));
  font.setBold(design.bold);
  return font;
}
