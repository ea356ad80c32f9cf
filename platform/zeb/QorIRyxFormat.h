// A paper format as the drafting side reads it: the same values as QorIZebFormat, in another order.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIRyxFormat_OPS(X)                               \
  X(HRESULT, GetName, (QorUnicodeString & oName), (oName)) \
  X(HRESULT, GetWidth, (double& oWidth), (oWidth))         \
  X(HRESULT, GetHeight, (double& oHeight), (oHeight))      \
  X(HRESULT, GetOrientation, (int& oOrientationCode), (oOrientationCode))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxFormat, QorBaseUnknown, QorIRyxFormat_OPS)
