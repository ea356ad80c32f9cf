// A drafting standard: the object that fixes the formats, styles and other drafting settings that
// apply to a drawing object. Standards of the standard services are interned: one object per
// standard for the whole process, so that two objects governed by one standard answer one object.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIRyxStandard_OPS(X)                                     \
  /* the standard's name ("ISO") */                                \
  X(HRESULT, GetStandardName, (QorUnicodeString & oName), (oName)) \
  /* the standard's version number */                              \
  X(HRESULT, GetStandardVersion, (int& oVersion), (oVersion))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxStandard, QorBaseUnknown, QorIRyxStandard_OPS)
