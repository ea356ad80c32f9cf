// Everything a core view draws: its 2D shapes, symbols and routes. Answered by core view features;
// E_FAIL while the failure switch QorVynSymbolTestSwitches::ShapeContainer is set.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynShapeContainer_OPS(X)                                                             \
  /** position 1: appends the view's shapes, symbols and routes in creation order: S_OK, S_FALSE \
      when it has none. */                                                                       \
  X(HRESULT, ListShapes, (QorListValQorBaseUnknown_var & ioShapes), (ioShapes))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynShapeContainer, QorBaseUnknown, QorIVynShapeContainer_OPS)
