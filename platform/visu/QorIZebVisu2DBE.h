// The 2D extent of a placed object as the drawing infrastructure measures it.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebVisu2DBE_OPS(X)                                                                           \
  /** position 1: oHasBox 1 and the box corners of the object's 2D representation, else oHasBox 0        \
      and the corners 0 (see QorZebVisu2DBEToolbox::ComputeBoundingBox). */                              \
  X(HRESULT, ComputeBoundingBox, (int& oHasBox, float& oXMin, float& oYMin, float& oXMax, float& oYMax), \
    (oHasBox, oXMin, oYMin, oXMax, oYMax))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebVisu2DBE, QorBaseUnknown, QorIZebVisu2DBE_OPS)
