// An authored view feature (the root feature of a view's applicative content).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynAuthView_OPS(X)                                                    \
  /** The object (view, sheet, capture...) whose content the authored view is. */ \
  X(QorBaseUnknown_var, GetAuthoredObject, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAuthView, QorBaseUnknown, QorIVynAuthView_OPS)
