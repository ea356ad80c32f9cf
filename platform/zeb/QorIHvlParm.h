// A knowledge parameter: a value of the knowledge engine bound to an attribute of a model object.
// Only handed out as a handle here; the placement answers a null one for its literals.
#pragma once

#include "QorOMClassKit.h"

#define QorIHvlParm_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlParm, QorBaseUnknown, QorIHvlParm_OPS)
