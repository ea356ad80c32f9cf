/*
 * Gives the argument names and orientation texts their single definition, so that code setting an
 * argument and code reading it use the same strings.
 */
#include "QorZebKBENewAttributes.h"

const QorUnicodeString QorZebKBENewAttributes::ZEB_STANDARD("Standard");
const QorUnicodeString QorZebKBENewAttributes::ZEB_STANDARDREP("StandardRep");
const QorUnicodeString QorZebKBENewAttributes::ZEB_SHEETSTYLE("SheetStyle");
const QorUnicodeString QorZebKBENewAttributes::ZEB_SHEETORIENT("SheetOrientation");
const QorUnicodeString QorZebKBENewAttributes::ZEB_SHEET_ORIENT_PORTRAIT("Portrait");
const QorUnicodeString QorZebKBENewAttributes::ZEB_SHEET_ORIENT_LANDSCAPE("Landscape");
