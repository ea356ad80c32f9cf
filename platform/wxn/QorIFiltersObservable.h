// The observers of a set of filters.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIFiltersObservable_OPS(X)                                 \
  X(HRESULT, AddObserver, (QorBaseUnknown * iObserver), (iObserver)) \
  X(HRESULT, RemoveObserver, (QorBaseUnknown * iObserver), (iObserver))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIFiltersObservable, QorBaseUnknown, QorIFiltersObservable_OPS)
