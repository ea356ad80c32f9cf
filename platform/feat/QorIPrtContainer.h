// A feature container seen as the container of a part's features: its root feature.
#pragma once

#include "QorOMClassKit.h"

#define QorIPrtContainer_OPS(X)                                         \
  /** position 1: the root feature of the container; null when none. */ \
  X(QorBaseUnknown_var, GetRootFeature, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPrtContainer, QorBaseUnknown, QorIPrtContainer_OPS)
