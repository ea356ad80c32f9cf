// What a feature does once the platform has synchronised one of its external links.
#pragma once

#include "QorISpecAttrKey.h"
#include "QorOMClassKit.h"

#define QorISynchronizeExternal_OPS(X)                                                        \
  /** The link held by the attribute of the key was synchronised (the flag is the platform's, \
      0 by default). */                                                                       \
  X(HRESULT, Synchronize, (QorISpecAttrKey * iKey, int iFlag), (iKey, iFlag))

/// Answered by the features that follow what their external links designate.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISynchronizeExternal, QorBaseUnknown, QorISynchronizeExternal_OPS)
