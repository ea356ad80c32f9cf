// What builds the BVK supplemental geometry of an object (3D shapes).
#pragma once

#include "QorIZebBvkSupplementalGeometry.h"

#define QorIZebBvkSupplementalGeometryProvider_OPS(X)                                \
  /** position 1: a new BVK supplemental geometry of the object; null on failure. */ \
  X(QorIZebBvkSupplementalGeometry_var, CreateZebBvkSupplementalGeometry, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkSupplementalGeometryProvider, QorBaseUnknown,
                      QorIZebBvkSupplementalGeometryProvider_OPS)
