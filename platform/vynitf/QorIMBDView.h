// Marker of MBD views.
#pragma once

#include "QorOMClassKit.h"

#define QorIMBDView_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIMBDView, QorBaseUnknown, QorIMBDView_OPS)
