#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the window floors, loaded the way plain Qt code loads them
// from the program's resources, each once a run.

// The background picture every window paints behind its controls.
const QPixmap& FloorBackground();

// The icon of a picture of the program, by its name ("window_icon").
QIcon FloorIcon(const QString& picture);
