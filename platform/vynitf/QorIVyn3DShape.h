// The 3D shape representation of a supplemental geometry, and its instance.
#pragma once

#include "QorOMClassKit.h"

#define QorIVyn3DShape_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVyn3DShape, QorBaseUnknown, QorIVyn3DShape_OPS)

#define QorIVyn3DShapeInstance_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVyn3DShapeInstance, QorBaseUnknown, QorIVyn3DShapeInstance_OPS)
