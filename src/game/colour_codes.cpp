#include "game/colour_codes.h"

QList<ColouredText> SplitColourCodes(QStringView text) {
  return {{text.toString(), 0xffffffffu}};
}

bool HasColourCode(QStringView) {
  return false;
}
