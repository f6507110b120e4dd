/*
 * Builds the photon jump's bind and set lines, wrapping key, variable and macro each in the quote
 * text.
 */
#include "builders/photon_jump.h"

KeyFunctionLines BuildPhotonJumpLines(const QString& key, const QString& quote) {
  const QString quotedVariable = quote + kPhotonJumpVariable + quote;
  return {
      QStringLiteral("bind ") + quote + key + quote + QStringLiteral(" vstr ") + quotedVariable,
      QStringLiteral("set ") + quotedVariable + u' ' + quote + kPhotonJumpMacro + quote,
  };
}
