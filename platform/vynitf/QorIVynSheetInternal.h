// The internal side of a sheet: the two further properties of the core sheet.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynSheetInternal_OPS(X)                                \
  X(HRESULT, GetRealProperty, (double& oValue), (oValue))          \
  X(HRESULT, SetRealProperty, (double iValue), (iValue))           \
  X(HRESULT, GetTextProperty, (QorUnicodeString & oText), (oText)) \
  X(HRESULT, SetTextProperty, (QorUnicodeString iText), (iText))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSheetInternal, QorBaseUnknown, QorIVynSheetInternal_OPS)
