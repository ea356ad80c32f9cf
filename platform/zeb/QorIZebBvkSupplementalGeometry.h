// A BVK supplemental geometry: the exportable form of the content of a 3D shape (its name, its
// representation and the BVK objects of its members). It also answers QorIZebBvkKSRObject,
// QorIZebBvkObject and QorIZebBvkStream.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkSupplementalGeometry_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkSupplementalGeometry, QorBaseUnknown, QorIZebBvkSupplementalGeometry_OPS)
