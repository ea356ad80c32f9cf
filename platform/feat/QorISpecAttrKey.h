// The key of an attribute of a feature.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorISpecAttrKey_OPS(X)             \
  /** position 1: the attribute's name. */ \
  X(HRESULT, GetAttributeName, (QorUnicodeString & oName), (oName))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISpecAttrKey, QorBaseUnknown, QorISpecAttrKey_OPS)
