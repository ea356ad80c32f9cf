// The version of a drawing object, as the drawing infrastructure reads it.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebVersion_OPS(X) X(HRESULT, GetVersion, (int& oVersion), (oVersion))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebVersion, QorBaseUnknown, QorIZebVersion_OPS)
