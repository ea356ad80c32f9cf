// The own update behaviour of a feature: what recomputing it means for its type.
#pragma once

#include "QorOMClassKit.h"

#define QorIBuild_OPS(X)                                                                     \
  /** Recomputes the feature from what it depends on; a failure leaves it not up to date. */ \
  X(HRESULT, Build, (), ())

/// Answered by the features whose type has an update behaviour (through extensions of that type).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIBuild, QorBaseUnknown, QorIBuild_OPS)
