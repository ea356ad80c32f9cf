// The tolerances of a modeler object: the distances under which its geometric computations take
// two values as equal.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebTolerancesManager_OPS(X)                                                       \
  /** The tolerance of a kind (1: model resolution, 2: angles in radians, 3: plane and matrix \
      computations); 0 for an unknown kind. */                                                \
  X(double, GetTolerance, (int iKind), (iKind))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebTolerancesManager, QorBaseUnknown, QorIZebTolerancesManager_OPS)
