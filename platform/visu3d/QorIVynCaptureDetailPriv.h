// The detail settings of a capture, through which a detail of it borrows the section and the view
// filter of another object.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCaptureDetailPriv_OPS(X)                                                  \
  /** The object whose section a detail of this capture shows (null when none). */       \
  X(HRESULT, GetDetailSection, (QorBaseUnknown_var & oSection), (oSection))              \
  /** The object whose view filter governs a detail of this capture (null when none). */ \
  X(HRESULT, GetDetailSource, (QorBaseUnknown_var & oSource), (oSource))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCaptureDetailPriv, QorBaseUnknown, QorIVynCaptureDetailPriv_OPS)
