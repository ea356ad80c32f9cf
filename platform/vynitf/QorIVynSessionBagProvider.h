// The roots bag of the interactive session, given by the platform to the objects that load into it
// (the library asks its layout loaders for it; another library of the platform supplies it).
#pragma once

#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

#define QorIVynSessionBagProvider_OPS(X)                                                       \
  /** position 1: the session's bag; null when there is none. The bag stays the provider's. */ \
  X(QorOmbLifeCycleRootsBag*, GetSessionBag, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSessionBagProvider, QorBaseUnknown, QorIVynSessionBagProvider_OPS)
