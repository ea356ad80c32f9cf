// Views placed on a sheet, an annotation set or a capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynViewsContainer_OPS(X)                                  \
  /** The view instances, in the order the core container keeps. */   \
  X(QorListValQorBaseUnknown_var, GetViewInstances, (), ())           \
  /** The views that those instances instantiate, duplicates kept. */ \
  X(QorListValQorBaseUnknown_var, GetViews, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewsContainer, QorBaseUnknown, QorIVynViewsContainer_OPS)
