#pragma once

#include <QByteArrayView>
#include <QString>

// Feeds `input` to the script reader as the content of a file in `folder` and
// checks what every input must give: no crash, the file left as it was, 25
// slots of one line each or error 62, slots that a save and a new read bring
// back unchanged, and a save over the file that keeps every byte after its
// 25th line end. Returns what went wrong, or an empty text.
QString CheckScriptReader(QByteArrayView input, const QString& folder);
