#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

// The game's name for a Qt key, in lower case as players write it ("ctrl", "shift",
// "alt", "f5", "kp_enter" for the keypad Enter, "semicolon", "a", "1", "["), or an
// empty string where the game has none.
QString GameKeyName(int qtKey, Qt::KeyboardModifiers modifiers);

// "mouse1".."mouse5", empty where the game has none.
QString GameMouseButtonName(Qt::MouseButton button);

// "mwheelup" for a turn away from the player, "mwheeldown" towards; empty for 0.
QString GameWheelName(int angleDeltaY);

// Whether the game knows a key word as written after `bind` (names ignore case).
bool IsKnownGameKey(QStringView keyWord);
