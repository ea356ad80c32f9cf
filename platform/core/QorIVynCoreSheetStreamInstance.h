// The stream instance of a core sheet: the representation instance of the sheet's background view
// (marker).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynCoreSheetStreamInstance_OPS(X)
/// Answered by background view representation instances ("PCCMemVYNBackgroundViewRepInstance").
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreSheetStreamInstance, QorBaseUnknown, QorIVynCoreSheetStreamInstance_OPS)
