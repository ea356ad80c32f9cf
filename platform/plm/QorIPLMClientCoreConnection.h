// The client core's PLM connection: a link object aggregated under the component that holds it.
#pragma once

#include "QorOMClassKit.h"

#define QorIPLMClientCoreConnection_OPS(X)                                                           \
  /** position 1: the component that holds the connection (its father); S_FALSE and null when it has \
      none. Answered by every PLM connection of the session. Failure switch:                         \
      QorPLMConnectionTestSwitches::GetComponent (E_FAIL, null). */                                  \
  X(HRESULT, GetComponent, (QorBaseUnknown_var & oComponent), (oComponent))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreConnection, QorBaseUnknown, QorIPLMClientCoreConnection_OPS)
