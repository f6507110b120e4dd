#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The script file is single-byte Windows-1252. Every byte maps to one character
// and back, so a load followed by a save reproduces any line byte for byte.
QString DecodeWindows1252(QByteArrayView bytes);
// A character that Windows-1252 lacks is written as '?'.
QByteArray EncodeWindows1252(QStringView text);
