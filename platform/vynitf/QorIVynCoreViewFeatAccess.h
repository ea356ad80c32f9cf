// The core view feature of a view-like object. Answered by the library on view-like components and
// by the core library on feature containers.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCoreViewFeatAccess_OPS(X)                        \
  /** The core view feature; null when it cannot be reached. */ \
  X(QorBaseUnknown_var, GetCoreViewFeature, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewFeatAccess, QorBaseUnknown, QorIVynCoreViewFeatAccess_OPS)
