// The features below a feature.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIDescendants_OPS(X)                                                                         \
  /** position 1: the features below, first to last, that are of the class of that name (every feature \
      for "QorBaseUnknown"); entries may be null. */                                                   \
  X(void, GetAllChildren, (const char* iClassName, QorListValQorBaseUnknown_var& oChildren), (iClassName, oChildren))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIDescendants, QorBaseUnknown, QorIDescendants_OPS)
