// A drafting standard: the object that fixes the formats, styles and other drafting settings that
// apply to a drawing object. Standards of the standard services are interned: one object per
// standard for the whole process, so that two objects governed by one standard answer one object.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIRyxStandard_OPS(X)                                                                  \
  /* the standard's name ("ISO") */                                                             \
  X(HRESULT, GetStandardName, (QorUnicodeString & oName), (oName))                              \
  /* the standard's version number */                                                           \
  X(HRESULT, GetStandardVersion, (int& oVersion), (oVersion))                                   \
  /* the value of one of the standard's numeric parameters ("General.StrokeFontPrintRatio"); */ \
  /* E_INVALIDARG for a null name, E_FAIL for a parameter the standard does not have; the */    \
  /* flag is not used */                                                                        \
  X(HRESULT, GetParameterValue, (const char* iName, double& oValue, int iFlag), (iName, oValue, iFlag))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxStandard, QorBaseUnknown, QorIRyxStandard_OPS)
