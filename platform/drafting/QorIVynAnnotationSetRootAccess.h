// The annotation-set root of a core view feature: what the annotation set's root holds.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynAnnotationSetRootAccess_OPS(X)                                                         \
  /* the platform's sixth operation: the drafting standard of the annotation set's root (an object */ \
  /* with a reference for the caller), S_OK; S_FALSE and null when the root has none */               \
  X(HRESULT, GetRootStandard, (QorBaseUnknown * &oStandard), (oStandard))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSetRootAccess, QorBaseUnknown, QorIVynAnnotationSetRootAccess_OPS)
