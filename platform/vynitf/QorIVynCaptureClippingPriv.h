// The features of a capture's clipping, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureClippingPriv_OPS(X)                                     \
  /** position 11 of the interface. */                                        \
  X(HRESULT, GetClippingFeature11, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 12 of the interface. */                                        \
  X(HRESULT, GetClippingFeature12, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 13 of the interface. */                                        \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))   \
  /** position 16 of the interface. */                                        \
  X(HRESULT, GetClippingFeature16, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureClippingPriv, QorBaseUnknown, QorIVynCaptureClippingPriv_OPS)
