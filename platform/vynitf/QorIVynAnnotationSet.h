// The content of an annotation set: its captures, MBD views and their instances.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynAnnotationSet_OPS(X)                            \
  X(QorListValQorBaseUnknown_var, GetCaptures, (), ())         \
  X(QorListValQorBaseUnknown_var, GetMBDViews, (), ())         \
  X(QorListValQorBaseUnknown_var, GetCaptureInstances, (), ()) \
  X(QorListValQorBaseUnknown_var, GetMBDViewInstances, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotationSet, QorBaseUnknown, QorIVynAnnotationSet_OPS)
