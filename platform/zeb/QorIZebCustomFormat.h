// A format that its owner may rename and resize: answered only by custom formats.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIZebCustomFormat_OPS(X)                                    \
  X(HRESULT, SetFormatName, (const QorUnicodeString& iName), (iName)) \
  X(HRESULT, SetFormatSize, (double iWidth, double iHeight), (iWidth, iHeight))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebCustomFormat, QorBaseUnknown, QorIZebCustomFormat_OPS)
