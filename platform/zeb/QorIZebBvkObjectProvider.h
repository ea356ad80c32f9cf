// An object that already carries its BVK object (stream objects).
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkObjectProvider_OPS(X)                                  \
  /** position 1: the object's BVK object; null when it carries none. */ \
  X(QorBaseUnknown_var, GetBvkObject, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkObjectProvider, QorBaseUnknown, QorIZebBvkObjectProvider_OPS)
