// The 2D shapes a core view holds. Answered by core view features; every operation answers E_FAIL
// while the failure switch QorVynSymbolTestSwitches::ShapeSet is set.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVyn2DShapeSet_OPS(X)                                                                     \
  /** position 1: appends the view's 2D shapes in creation order: S_OK, S_FALSE when it has none. */ \
  X(HRESULT, List2DShapes, (QorListValQorBaseUnknown_var & ioShapes), (ioShapes))                    \
  /** position 2: takes a 2D shape out of the view: S_OK; S_FALSE when it is no shape of the view;   \
      E_INVALIDARG for null. */                                                                      \
  X(HRESULT, Remove2DShape, (QorBaseUnknown * iShape), (iShape))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVyn2DShapeSet, QorBaseUnknown, QorIVyn2DShapeSet_OPS)
