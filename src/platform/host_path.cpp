#include "platform/host_path.h"

// Placeholder until the Wine mapping lands.
QString HostPathFor(const QString& fieldText) { return fieldText; }
