// Access to the geometry of a B-Rep element (a face, an edge) of a product's shape.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIBRepAccess_OPS(X)                                                                      \
  /** The geometries that carry the element, in order (a face's surface first); each entry holds a \
      reference for the caller. The list is emptied first. */                                      \
  X(HRESULT, ListGeometries, (QorListValQorBaseUnknown_var & oGeometries), (oGeometries))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIBRepAccess, QorBaseUnknown, QorIBRepAccess_OPS)
