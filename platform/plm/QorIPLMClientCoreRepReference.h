// The client core's view of a representation reference.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIPLMClientCoreRepReference_OPS(X)                                                           \
  /** The update-status text of the representation ("MustBeRebuilt", "UpdateToDate",                   \
      "NotApplicable" or any text a test set). Failure switch: QorPLMTestSwitches::GetUpdateStatus. */ \
  X(HRESULT, GetUpdateStatus, (QorUnicodeString & oStatus), (oStatus))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreRepReference, QorBaseUnknown, QorIPLMClientCoreRepReference_OPS)
