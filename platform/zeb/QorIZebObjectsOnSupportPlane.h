// The objects that lie on a support plane.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIZebObjectsOnSupportPlane_OPS(X)                                                         \
  /** position 1: the objects on the plane, in the order the owner keeps them; empty on failure. */ \
  X(QorListValQorBaseUnknown_var, ListObjectsOnSupportPlane, (const QorBaseUnknown_var& iPlane), (iPlane))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebObjectsOnSupportPlane, QorBaseUnknown, QorIZebObjectsOnSupportPlane_OPS)
