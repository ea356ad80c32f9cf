// A support plane of the 3D annotation infrastructure: a plane on which annotations lie.
#pragma once

#include "QorOMClassKit.h"

/// Answered by support-plane features ("VynSupportPlane", "VynSheetMetalSupportPlane"); callers
/// only tell support planes apart from other objects by it.
#define QorIZebSupportPlane_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSupportPlane, QorBaseUnknown, QorIZebSupportPlane_OPS)
