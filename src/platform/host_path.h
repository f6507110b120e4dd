#pragma once

#include <QString>

// Maps the text of a path field, such as the default Windows path of the
// script, to a file of this host. On Windows the text is used as it stands;
// elsewhere a drive path lies in the Wine prefix. Either way a 32-bit game
// folder under "Program Files (x86)" is used where the "Program Files" one is
// missing.
QString HostPathFor(const QString& fieldText);
