#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

// A stretch of text drawn in one colour.
struct ColouredText {
  QString text;
  quint32 colour;  // 0xAARRGGBB, the layout of QRgb (the core links no QtGui)
  friend bool operator==(const ColouredText&, const ColouredText&) = default;
};

// The text as the game draws it: "^" and the character after it set the colour of what
// follows and are not shown; runs of one colour each. Text before any code is white.
QList<ColouredText> SplitColourCodes(QStringView text);

// Whether the text holds a colour code the game would hide.
bool HasColourCode(QStringView text);
