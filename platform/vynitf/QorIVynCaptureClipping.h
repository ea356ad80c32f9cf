// The clipping of a capture, as its clipping access gives it.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface.
#pragma once

#include "QorListVal.h"
#include "QorMathPoint.h"
#include "QorMathVector.h"
#include "QorOMClassKit.h"

#define QorIVynCaptureClipping_OPS(X)                                                            \
  /** position 2: the side the clipping keeps (1: inside its profile). */                        \
  X(HRESULT, GetClippingSide, (int& oSide), (oSide))                                             \
  /** position 5: the profile kind and the depth mode of the clipping. */                        \
  X(HRESULT, GetClippingModes, (int& oProfileKind, int& oDepthMode), (oProfileKind, oDepthMode)) \
  /** position 11: the 3D object of the clipping (null when there is none). */                   \
  X(HRESULT, GetClipping3DObject, (QorBaseUnknown_var & oObject), (oObject))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIVynCaptureClipping, QorBaseUnknown)
// Further operations of the platform's interface that the 3D display calls; a clipping that does
// not give them answers E_NOTIMPL.
/// The clipping type; 0 means no clipping, 1 a two-point profile.
virtual HRESULT GetClippingType(int& /*oType*/) { return E_NOTIMPL; }
/// The profile's defining points and its normal.
virtual HRESULT GetProfilePointsAndNormal(QorListVal<QorMathPoint>& /*oPoints*/, QorMathVector& /*oNormal*/) {
  return E_NOTIMPL;
}
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIVynCaptureClipping, QorBaseUnknown, QorIVynCaptureClipping_OPS)
