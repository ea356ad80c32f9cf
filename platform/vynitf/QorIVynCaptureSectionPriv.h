// The features of a section capture, and the capture it refers to.
//
// Only the operations the library calls are declared, each with its position in the platform's
// interface; every one writes one handle (null when there is none) and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureSectionPriv_OPS(X)                                          \
  /** position 19: the section's profile, drawn on the referred capture. */       \
  X(HRESULT, GetSectionProfileFeature, (QorBaseUnknown_var & oObject), (oObject)) \
  /** position 20: the section's plane. */                                        \
  X(HRESULT, GetSectionPlaneFeature, (QorBaseUnknown_var & oObject), (oObject))   \
  /** position 21: the capture the section refers to. */                          \
  X(HRESULT, GetReferredCapture, (QorBaseUnknown_var & oObject), (oObject))       \
  /** position 24: the section's dress-up. */                                     \
  X(HRESULT, GetSectionDressUpFeature, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureSectionPriv, QorBaseUnknown, QorIVynCaptureSectionPriv_OPS)
