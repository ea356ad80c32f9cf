// Marker of annotation sets: an object that answers it is an annotation set (implemented by the
// library on annotation sets).
#pragma once

#include "QorOMClassKit.h"

#define VYNIAnnotationSet_OPS(X)

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNIAnnotationSet, QorBaseUnknown, VYNIAnnotationSet_OPS)
