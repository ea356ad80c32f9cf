// Marker of MBD view instances.
#pragma once

#include "QorOMClassKit.h"

#define QorIMBDViewInstance_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIMBDViewInstance, QorBaseUnknown, QorIMBDViewInstance_OPS)
