// The features of an auxiliary capture, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureAuxiliary_OPS(X)                                         \
  /** position 11 of the interface. */                                         \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))    \
  /** position 13 of the interface. */                                         \
  X(HRESULT, GetAuxiliaryFeature13, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 14 of the interface. */                                         \
  X(HRESULT, GetAuxiliaryFeature14, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureAuxiliary, QorBaseUnknown, QorIVynCaptureAuxiliary_OPS)
