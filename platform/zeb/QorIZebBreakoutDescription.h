// A breakout cut into a view's 3D clipping: a closed 2D profile drawn in a plane of space.
#pragma once

#include "QorMathPlane.h"
#include "QorMathPoint2D.h"
#include "QorOMClassKit.h"

#define QorIZebBreakoutDescription_OPS(X)                                                \
  X(HRESULT, GetBreakoutPlane, (QorMathPlane & oPlane), (oPlane))                        \
  /** Number of points of the profile (closed: the last point joins the first). */       \
  X(int, GetProfilePointCount, (), ())                                                   \
  /** The point at the 1-based index; E_INVALIDARG outside 1..count, nothing written. */ \
  X(HRESULT, GetProfilePoint, (int iIndex, QorMathPoint2D& oPoint), (iIndex, oPoint))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBreakoutDescription, QorBaseUnknown, QorIZebBreakoutDescription_OPS)
