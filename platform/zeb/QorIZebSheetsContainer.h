// The sheets of a layout as the drawing infrastructure numbers them (implemented by the library).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIZebSheetsContainer_OPS(X)                                                                             \
  X(HRESULT, GetSheetList, (QorListValQorBaseUnknown_var & oSheetInstances), (oSheetInstances))                   \
  X(HRESULT, GetSheetNumber, (const QorBaseUnknown_var& iSheetInstance, int& oNumber), (iSheetInstance, oNumber)) \
  X(HRESULT, GetNumberOfSheets, (int& oCount), (oCount))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSheetsContainer, QorBaseUnknown, QorIZebSheetsContainer_OPS)
