#include "game/game_key_names.h"

QString GameKeyName(int, Qt::KeyboardModifiers) {
  return {};
}

QString GameMouseButtonName(Qt::MouseButton) {
  return {};
}

QString GameWheelName(int) {
  return {};
}

bool IsKnownGameKey(QStringView) {
  return false;
}
