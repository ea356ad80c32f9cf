// The annotation style set of an object, as the 3D annotation services ask it.
#pragma once

#include "QorOMClassKit.h"

#define QorIAnnStyleSet_OPS(X)                                                                \
  /** position 1 of the interface: the object's annotation style set; the output holds it. */ \
  X(HRESULT, GetStyleSet, (QorBaseUnknown_var & oStyleSet), (oStyleSet))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnStyleSet, QorBaseUnknown, QorIAnnStyleSet_OPS)
