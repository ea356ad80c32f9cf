// An observer of a sheet's format: told, with the sheet, which of its three properties changed.
// The sheet does not look at the results.
#pragma once

#include "QorOMClassKit.h"

#define QorIRyxSheetFormatObserver_OPS(X)                             \
  X(HRESULT, OnFrameModeChanged, (QorBaseUnknown * iSheet), (iSheet)) \
  X(HRESULT, OnFormatChanged, (QorBaseUnknown * iSheet), (iSheet))    \
  X(HRESULT, OnOrientationChanged, (QorBaseUnknown * iSheet), (iSheet))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRyxSheetFormatObserver, QorBaseUnknown, QorIRyxSheetFormatObserver_OPS)
