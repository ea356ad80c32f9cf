// Marker of result views.
#pragma once

#include "QorOMClassKit.h"

#define QorIRYXResultView_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRYXResultView, QorBaseUnknown, QorIRYXResultView_OPS)
