// Registration of observers of a sheet's format changes (QorIRyxSheetFormatObserver).
#pragma once

#include "QorOMClassKit.h"

#define QorIRyxSheetFormatObservable_OPS(X)                          \
  X(HRESULT, AddObserver, (QorBaseUnknown * iObserver), (iObserver)) \
  X(HRESULT, RemoveObserver, (QorBaseUnknown * iObserver), (iObserver))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxSheetFormatObservable, QorBaseUnknown, QorIRyxSheetFormatObservable_OPS)
