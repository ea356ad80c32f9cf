// The paper format of a sheet as the drawing infrastructure sees it: the operations of
// QorIRyxSheetFormat (the format given as a QorIZebFormat) and the sheet's formats manager.
#pragma once

#include "QorIZebFormat.h"
#include "QorIZebFormatsManager.h"

#define QorIZebSheetFormat_OPS(X)                                                \
  X(HRESULT, GetSheetFormat, (const IID& iIID, void** oFormat), (iIID, oFormat)) \
  X(HRESULT, SetSheetFormat, (QorIZebFormat * iFormat), (iFormat))               \
  X(HRESULT, SetSheetFormatByName, (const QorUnicodeString& iName), (iName))     \
  X(HRESULT, GetOrientation, (int& oOrientation), (oOrientation))                \
  X(HRESULT, SetOrientation, (int iOrientation), (iOrientation))                 \
  X(HRESULT, GetFrameMode, (unsigned char& oFrameMode), (oFrameMode))            \
  X(HRESULT, SetFrameMode, (unsigned char iFrameMode), (iFrameMode))             \
  X(HRESULT, GetSheetSize, (double& oWidth, double& oHeight), (oWidth, oHeight)) \
  X(QorIZebFormatsManager_var, GetFormatsManager, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSheetFormat, QorBaseUnknown, QorIZebSheetFormat_OPS)
