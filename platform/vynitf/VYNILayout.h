// A layout as a presentation: whether it presents a reference and which annotation set it presents
// (implemented by the library on layouts).
#pragma once

#include "QorIVynAnnotationSet.h"
#include "QorOMClassKit.h"

#define VYNILayout_OPS(X)                                                                   \
  /** position 1: 1 when the layout carries a presentation connection, else 0. */           \
  X(int, IsAPresentation, (), ())                                                           \
  /** position 2: the first presented component as an annotation set; null when none. */    \
  X(QorIVynAnnotationSet_var, GetAnnotationSet, (), ())                                     \
  /** position 3 of the interface: refreshes the presentation in a context; 1 when done. */ \
  X(int, RefreshPresentation, (QorBaseUnknown * iContext), (iContext))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNILayout, QorBaseUnknown, VYNILayout_OPS)
