// The features of a section capture, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureSectionPriv_OPS(X)                                     \
  /** position 19 of the interface. */                                       \
  X(HRESULT, GetSectionFeature19, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 20 of the interface. */                                       \
  X(HRESULT, GetSectionFeature20, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 21 of the interface. */                                       \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))  \
  /** position 24 of the interface. */                                       \
  X(HRESULT, GetSectionFeature24, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureSectionPriv, QorBaseUnknown, QorIVynCaptureSectionPriv_OPS)
