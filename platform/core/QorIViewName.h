// The name of a view, as its owner keeps it.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIViewName_OPS(X)                                \
  X(HRESULT, GetText, (QorUnicodeString & oText), (oText)) \
  X(HRESULT, SetText, (const QorUnicodeString& iText), (iText))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIViewName, QorBaseUnknown, QorIViewName_OPS)
