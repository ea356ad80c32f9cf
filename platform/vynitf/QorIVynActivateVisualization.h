// Switching the visualisation of a feature on and off.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynActivateVisualization_OPS(X)                          \
  /** position 1: switches the feature's visualisation on or off. */ \
  X(HRESULT, SetActivation, (bool iActivated), (iActivated))         \
  /** position 2: whether the feature's visualisation is on. */      \
  X(bool, IsActivated, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynActivateVisualization, QorBaseUnknown, QorIVynActivateVisualization_OPS)
