#pragma once

#include <QIcon>
#include <QString>

// One icon per picture for the whole run. An icon drawn from an SVG file keeps
// its renderings in the pixmap cache under keys of its own, so a new icon for
// every window made anew would fill that cache with renderings no later window
// asks for.
QIcon SharedIcon(const QString& resourcePath);
