// A member of a 3D shape's feature container that has a BVK object of its own.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkSupplementalGeometryObject_OPS(X)                  \
  /** position 1: the member's BVK object; null when it has none. */ \
  X(QorBaseUnknown_var, GetBvkObject, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkSupplementalGeometryObject, QorBaseUnknown,
                      QorIZebBvkSupplementalGeometryObject_OPS)
