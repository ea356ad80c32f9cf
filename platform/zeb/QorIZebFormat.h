// A paper format as the drawing infrastructure reads it: name, size and the platform's orientation
// code (3 landscape, 2 portrait, any other code leaves the orientation open).
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIZebFormat_OPS(X)                                                \
  X(HRESULT, GetName, (QorUnicodeString & oName), (oName))                  \
  X(HRESULT, GetSize, (double& oWidth, double& oHeight), (oWidth, oHeight)) \
  X(HRESULT, GetOrientation, (int& oOrientationCode), (oOrientationCode))   \
  X(HRESULT, GetWidth, (double& oWidth), (oWidth))                          \
  X(HRESULT, GetHeight, (double& oHeight), (oHeight))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebFormat, QorBaseUnknown, QorIZebFormat_OPS)
