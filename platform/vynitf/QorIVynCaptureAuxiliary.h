// The features of an auxiliary capture, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureAuxiliary_OPS(X)                                                \
  /** position 11: the capture the auxiliary view refers to. */                       \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))           \
  /** position 13: the feature of the auxiliary view's direction. */                  \
  X(HRESULT, GetAuxiliaryDirectionFeature, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 14: the feature of its callout. */                                     \
  X(HRESULT, GetAuxiliaryCalloutFeature, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureAuxiliary, QorBaseUnknown, QorIVynCaptureAuxiliary_OPS)
