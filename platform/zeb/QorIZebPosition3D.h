// The 3D position of a drawing object as the drawing infrastructure reads it: the plane in which
// the object lies in the product's space.
#pragma once

#include "QorOMClassKit.h"

class QorMathPlane;

#define QorIZebPosition3D_OPS(X)                                                                 \
  /** The object's plane, allocated for the caller, who deletes it (null when none is given). */ \
  X(HRESULT, GetPlane, (QorMathPlane * &oPlane), (oPlane))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebPosition3D, QorBaseUnknown, QorIZebPosition3D_OPS)
