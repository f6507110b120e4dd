#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// The program's pictures were drawn when it was built, at every size it shows
// them, and are kept as raw pixels in the resources (see resources/).

// The picture drawn for that size in pixels, over the resource's bytes without
// a copy; a null image where the picture was not drawn at that size.
QImage PrerenderedPicture(const QString& picture, QSize pixelSize);

// The window background at its own size on the windows' background colour.
QImage PrerenderedBackground();

// The sizes in pixels a picture was drawn for, smallest first.
QList<QSize> PrerenderedSizes(const QString& picture);
