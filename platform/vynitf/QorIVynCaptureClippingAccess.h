// The clipping object of a capture.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureClippingAccess_OPS(X) \
  /** position 2 of the interface. */       \
  X(HRESULT, GetClipping, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureClippingAccess, QorBaseUnknown, QorIVynCaptureClippingAccess_OPS)
