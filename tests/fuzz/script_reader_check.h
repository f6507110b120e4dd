#pragma once

#include <QByteArrayView>
#include <QString>

// Feeds `input` to the script reader as the content of a file in `folder` and
// checks what every input must give: no crash, the file left as it was, 25
// slots of one line each or error 62, and slots that a save and a new read
// bring back unchanged. Returns what went wrong, or an empty text.
QString CheckScriptReader(QByteArrayView input, const QString& folder);
