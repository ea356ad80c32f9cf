// A drawing object governed by a drafting standard.
#pragma once

#include "QorIRyxStandard.h"

#define QorIRyxElementWithStandard_OPS(X)                                                        \
  /* the standard that applies to the object; *oStandard must hold null on entry and receives */ \
  /* the standard with a reference for the caller */                                             \
  X(HRESULT, GetStandard, (QorIRyxStandard * *oStandard), (oStandard))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxElementWithStandard, QorBaseUnknown, QorIRyxElementWithStandard_OPS)
