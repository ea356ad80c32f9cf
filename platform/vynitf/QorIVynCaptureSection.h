// The section of a section capture.
//
// Only the operation the library calls is declared, with its position in the platform's interface.
#pragma once

#include "QorListVal.h"
#include "QorMathPlane.h"
#include "QorOMClassKit.h"

#define QorIVynCaptureSection_OPS(X)                                                               \
  /** position 18: the plane of the section, new for the caller (who deletes it), or null when the \
      section gives none; the section's profile elements are appended to the list. */              \
  X(HRESULT, GetSectionPlane, (QorMathPlane * &oPlane, QorListValQorBaseUnknown_var & oElements), (oPlane, oElements))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureSection, QorBaseUnknown, QorIVynCaptureSection_OPS)
