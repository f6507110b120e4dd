#pragma once

#include "builders/key_function_lines.h"

#include <QString>

inline const QString kPhotonJumpVariable = QStringLiteral("rocketjump");
// Look down, fire and jump at once, then look up again.
inline const QString kPhotonJumpMacro = QStringLiteral(
    "cl_pitchspeed 15000;+lookdown;wait;wait;wait;+attack;+moveup;cl_pitchspeed 140;wait;wait;"
    "wait;-lookdown;wait;wait;-attack;-moveup;cl_pitchspeed 1000;wait;wait;+lookup;cl_pitchspeed "
    "3000;wait;wait;wait;-lookup");

inline constexpr int kPhotonJumpBindSlot = 7;
inline constexpr int kPhotonJumpSetSlot = 8;

// The bind line for slot 7 and the set line for slot 8.
KeyFunctionLines BuildPhotonJumpLines(const QString& key, const QString& quote);
