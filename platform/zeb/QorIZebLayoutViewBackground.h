// The object serving as background of a layout view, given to the platform by its path.
#pragma once

#include "QorOMClassKit.h"

class QorPathElement;

#define QorIZebLayoutViewBackground_OPS(X)                                     \
  /** position 1: a new copy of the background's path, owned by the caller. */ \
  X(HRESULT, GetBackgroundPath, (QorPathElement * &oPath), (oPath))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebLayoutViewBackground, QorBaseUnknown, QorIZebLayoutViewBackground_OPS)
