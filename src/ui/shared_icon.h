#pragma once

#include <QIcon>
#include <QString>

// One icon per picture for the whole run, drawn from the picture's build-time
// renderings (picture names as in resources/: "window_icon", "letter").
QIcon SharedIcon(const QString& picture);
