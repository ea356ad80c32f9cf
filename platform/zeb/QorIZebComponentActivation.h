// Activation of a component: the platform activates the root of a representation when it starts
// to use it and deactivates it when it stops.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebComponentActivation_OPS(X)             \
  /** position 1: the component becomes live. */      \
  X(HRESULT, ActivateComponent, (), ())               \
  /** position 2: the component is no longer live. */ \
  X(HRESULT, DeactivateComponent, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebComponentActivation, QorBaseUnknown, QorIZebComponentActivation_OPS)
