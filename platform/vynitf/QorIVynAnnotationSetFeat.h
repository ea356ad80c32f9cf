// Marker of the feature that holds the 3D annotations of an annotation set, an MBD view or a 3D shape.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynAnnotationSetFeat_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSetFeat, QorBaseUnknown, QorIVynAnnotationSetFeat_OPS)

#define QorIAnn3DPosition_OPS(X)
/// Marker of an annotation placed in 3D.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnn3DPosition, QorBaseUnknown, QorIAnn3DPosition_OPS)
