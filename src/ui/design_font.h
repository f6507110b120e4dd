#pragma once

#include "ui/control_table.h"

#include <QFont>

// The font a design names, as this desktop has it: the size in
// device-independent pixels at 96 dots an inch, so captions fit the boxes they
// were designed for whatever the screen says of its DPI.
QFont DesignFont(const ControlFont& design, const QFont& base);
