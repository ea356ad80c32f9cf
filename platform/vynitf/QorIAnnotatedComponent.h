// Marker of the objects that an annotation set may annotate (product and representation references).
#pragma once

#include "QorOMClassKit.h"

#define QorIAnnotatedComponent_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAnnotatedComponent, QorBaseUnknown, QorIAnnotatedComponent_OPS)
