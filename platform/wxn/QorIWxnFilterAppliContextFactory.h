// The factory of the application context of a view's 2D-layout filters.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIWxnFilterAppliContextFactory_OPS(X)                                \
  /** A new application context for the object; null when none can be made. */ \
  X(QorBaseUnknown_var, CreateAppliContext, (QorBaseUnknown * iObject), (iObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnFilterAppliContextFactory, QorBaseUnknown,
                      QorIWxnFilterAppliContextFactory_OPS)
