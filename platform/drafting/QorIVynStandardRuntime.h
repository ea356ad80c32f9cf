// The runtime standard of a representation: a standard name with a number.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynStandardRuntime_OPS(X)                                                     \
  X(HRESULT, GetStandardInfo, (QorUnicodeString & oName, int& oNumber), (oName, oNumber)) \
  X(HRESULT, SetStandardInfo, (const QorUnicodeString& iName, int iNumber), (iName, iNumber))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynStandardRuntime, QorBaseUnknown, QorIVynStandardRuntime_OPS)
