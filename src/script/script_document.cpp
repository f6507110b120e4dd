/*
 * Fills all 25 slots of a new document with the placeholder line.
 */
#include "script/script_document.h"

ScriptDocument BlankScriptDocument() {
  ScriptDocument document;
  document.fill(kEmptyLineText);
  return document;
}
