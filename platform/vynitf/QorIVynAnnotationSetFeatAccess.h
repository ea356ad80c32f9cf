// The annotation set an MBD view (or its root feature) belongs to.
#pragma once

#include "QorIVynAnnotationSet.h"

#define QorIVynAnnotationSetFeatAccess_OPS(X) \
  X(HRESULT, GetAnnotationSet, (QorIVynAnnotationSet_var & oAnnotationSet), (oAnnotationSet))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSetFeatAccess, QorBaseUnknown, QorIVynAnnotationSetFeatAccess_OPS)
