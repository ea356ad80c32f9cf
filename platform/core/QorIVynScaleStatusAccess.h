// Scale status as a boolean: true when the view holds its own scale. Answered by the core library on
// core view features (and by the library on views).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynScaleStatusAccess_OPS(X)                            \
  /** Failure switch QorCoreTestSwitches::SetScaleStatusAccess. */ \
  X(HRESULT, SetScaleStatus, (const bool& iOnView), (iOnView))     \
  /** Failure switch QorCoreTestSwitches::GetScaleStatusAccess. */ \
  X(HRESULT, GetScaleStatus, (bool& oOnView), (oOnView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynScaleStatusAccess, QorBaseUnknown, QorIVynScaleStatusAccess_OPS)
