// The features of a capture's clipping, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureClippingPriv_OPS(X)                                          \
  /** position 11: the clipping's profile, drawn on the referred capture. */       \
  X(HRESULT, GetClippingProfileFeature, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 12: the clipping's callout. */                                      \
  X(HRESULT, GetClippingCalloutFeature, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 13: the capture the clipping refers to. */                          \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))        \
  /** position 16: the clipping's dress-up. */                                     \
  X(HRESULT, GetClippingDressUpFeature, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureClippingPriv, QorBaseUnknown, QorIVynCaptureClippingPriv_OPS)
