// The styles side of a drafting standard: a standard that answers it can give sheet formats and
// sheet styles (through QorRyxStandardServices and QorAnnStandardServices).
#pragma once

#include "QorOMClassKit.h"

#define QorIRyxStyleManager_OPS(X)                  \
  /* number of sheet formats the standard offers */ \
  X(int, GetSheetFormatCount, (), ())               \
  /* number of sheet styles the standard offers */  \
  X(int, GetSheetStyleCount, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxStyleManager, QorBaseUnknown, QorIRyxStyleManager_OPS)
