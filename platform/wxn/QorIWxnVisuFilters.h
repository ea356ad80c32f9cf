// The set of visualisation filters of a view.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIWxnVisuFilters_OPS(X)                                                                \
  /** position 1: appends the filters. */                                                        \
  X(HRESULT, ListVisuFilters, (QorListValQorBaseUnknown_var & ioFilters), (ioFilters))           \
  /** position 2: the filter of a 1-based rank with its name. */                                 \
  X(HRESULT, GetVisuFilterAt, (int iRank, QorUnicodeString& oName, QorBaseUnknown_var& oFilter), \
    (iRank, oName, oFilter))                                                                     \
  /** position 3: makes the filter of that name current. */                                      \
  X(HRESULT, SetCurrentVisuFilter, (const QorUnicodeString& iName), (iName))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnVisuFilters, QorBaseUnknown, QorIWxnVisuFilters_OPS)
