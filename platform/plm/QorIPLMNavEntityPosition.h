// The platform's PLM navigation: the position of an entity (an instance placed in its father).
#pragma once

#include "QorOMClassKit.h"

class QorMathTransformation;

#define QorIPLMNavEntityPosition_OPS(X)                                                              \
  /** The transformation that places the entity in the space of the reference that aggregates it. */ \
  X(HRESULT, GetPosition, (QorMathTransformation & oPosition), (oPosition))

/// Answered by the positioned entities of a product structure (product instances).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavEntityPosition, QorBaseUnknown, QorIPLMNavEntityPosition_OPS)
