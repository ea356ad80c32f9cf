// The standard representation of an object.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebStandardRepAccess_OPS(X)                                                  \
  /* S_OK with the standard representation; S_FALSE and null when the object has none */ \
  X(HRESULT, GetStandardRep, (QorBaseUnknown_var & oStandardRep), (oStandardRep))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebStandardRepAccess, QorBaseUnknown, QorIZebStandardRepAccess_OPS)
