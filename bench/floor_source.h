#pragma once

#include <QString>

class QWidget;

// C++ source of straight-line Qt code that builds the same widget tree as
// window: the same classes (a program's own subclass becomes the Qt class it
// derives from), places, texts, fonts, palettes, pictures, visibility, focus
// and tab order. Fails loudly on a widget or a setting it cannot write out,
// so a floor never silently builds less than the window.
//
// Two windows that give the same source are the same tree as far as these
// settings go; the floor test holds each floor against its window that way.
QString FloorSource(const QWidget& window, const QString& formName, const QString& functionName);
