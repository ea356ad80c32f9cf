// A view of the drawing infrastructure (marker).
#pragma once

#include "QorOMClassKit.h"

#define QorIZebView_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebView, QorBaseUnknown, QorIZebView_OPS)
