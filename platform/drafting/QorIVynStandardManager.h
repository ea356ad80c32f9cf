// Makes a standard representation the object's own.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynStandardManager_OPS(X) \
  X(HRESULT, SetVynStandardRep, (QorBaseUnknown * iStandardRep, bool iFlag), (iStandardRep, iFlag))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynStandardManager, QorBaseUnknown, QorIVynStandardManager_OPS)
