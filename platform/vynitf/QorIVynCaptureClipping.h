// The clipping of a capture, as its clipping access gives it.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureClipping_OPS(X)                                                            \
  /** position 2: the side the clipping keeps (1: inside its profile). */                        \
  X(HRESULT, GetClippingSide, (int& oSide), (oSide))                                             \
  /** position 5: the profile kind and the depth mode of the clipping. */                        \
  X(HRESULT, GetClippingModes, (int& oProfileKind, int& oDepthMode), (oProfileKind, oDepthMode)) \
  /** position 11: the 3D object of the clipping (null when there is none). */                   \
  X(HRESULT, GetClipping3DObject, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureClipping, QorBaseUnknown, QorIVynCaptureClipping_OPS)
