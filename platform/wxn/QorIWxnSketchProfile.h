// The profile of a sketch feature as the 2D-layout library reads it: the plane of the sketch and
// the straight lines of its profile.
#pragma once

#include "QorListVal.h"
#include "QorMathLine2D.h"
#include "QorMathPlane.h"
#include "QorOMClassKit.h"

#define QorIWxnSketchProfile_OPS(X)                                                              \
  /** The plane of the sketch: its origin and axes carry the sketch's coordinates into space. */ \
  X(HRESULT, GetSketchPlane, (QorMathPlane & oPlane), (oPlane))                                  \
  /** Appends the straight lines of the profile, in the sketch's coordinates. */                 \
  X(HRESULT, ListProfileLines, (QorListVal<QorMathLine2D> & ioLines), (ioLines))

/// Answered by sketch features.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnSketchProfile, QorBaseUnknown, QorIWxnSketchProfile_OPS)
