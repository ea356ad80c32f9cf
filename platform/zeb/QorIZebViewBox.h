// The view box of a capture's primary view set (declared here so that interfaces can name it; its
// operations are added by the placement of view sets when it needs them).
#pragma once

#include "QorOMClassKit.h"

#define QorIZebViewBox_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebViewBox, QorBaseUnknown, QorIZebViewBox_OPS)
