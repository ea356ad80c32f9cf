// The receiver of the errors of a PLM opening.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAdpErrorMonitor_OPS(X)             \
  /** position 1: one error of the opening. */ \
  X(HRESULT, AddError, (const QorUnicodeString& iMessage), (iMessage))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAdpErrorMonitor, QorBaseUnknown, QorIAdpErrorMonitor_OPS)
