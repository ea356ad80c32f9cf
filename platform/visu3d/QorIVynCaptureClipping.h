// The clipping object of a capture, as QorIVynCaptureClippingAccess::GetClipping gives it: its type and
// the profile that cuts the capture's 3D content.
#pragma once

#include "QorListVal.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"
#include "QorOMClassKit.h"

#define QorIVynCaptureClipping_OPS(X)                                                                  \
  /** The clipping type; 0 means no clipping, 1 a two-point profile. */                                \
  X(HRESULT, GetClippingType, (int& oType), (oType))                                                   \
  /** The profile's defining points and its normal. */                                                 \
  X(HRESULT, GetProfilePointsAndNormal, (QorListVal<QorMathPoint> & oPoints, QorMathVector & oNormal), \
    (oPoints, oNormal))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureClipping, QorBaseUnknown, QorIVynCaptureClipping_OPS)
