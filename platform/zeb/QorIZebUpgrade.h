// Brings a stored drawing object up to a version of its data.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebUpgrade_OPS(X) X(HRESULT, Upgrade, (int iVersion), (iVersion))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebUpgrade, QorBaseUnknown, QorIZebUpgrade_OPS)
