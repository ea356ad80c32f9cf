// Update status of a representation, asked by the object modeler (implemented by the library).
#pragma once

#include "QorOMClassKit.h"

#define QorIOmbMasterSDUpdateStatus_OPS(X)             \
  X(HRESULT, GetUpdateStatus, (int& oValue), (oValue)) \
  X(int, GetUpdateStatusValue, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIOmbMasterSDUpdateStatus, QorBaseUnknown, QorIOmbMasterSDUpdateStatus_OPS)
