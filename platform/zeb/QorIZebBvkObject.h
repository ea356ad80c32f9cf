// A BVK object that holds further BVK objects.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkObject_OPS(X)                                                        \
  /** position 1: adds a BVK object (held with a reference), after those added before; \
      E_INVALIDARG for null. */                                                        \
  X(HRESULT, AddBvkObject, (QorBaseUnknown * iBvkObject), (iBvkObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkObject, QorBaseUnknown, QorIZebBvkObject_OPS)
