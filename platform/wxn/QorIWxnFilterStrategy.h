// The strategy of a view's 2D-layout filters.
#pragma once

#include "QorOMClassKit.h"

// Lists four operations as an X-macro, each entry holding a return type, a name, a parameter list
// and the argument names, so that one list feeds the interface declaration below.
#define QorIWxnFilterStrategy_OPS(X)                                                                        \
  X(HRESULT, GetValidProduct, (QorBaseUnknown * iProduct, QorBaseUnknown_var & oValid), (iProduct, oValid)) \
  X(HRESULT, CreatePathFromPath, (QorBaseUnknown * iPath, QorBaseUnknown_var & oPath), (iPath, oPath))      \
  X(HRESULT, CheckASMLink, (QorBaseUnknown * iLink), (iLink))                                               \
  X(HRESULT, GetContext, (QorBaseUnknown_var & oContext), (oContext))

// Three of the operations hand back an object through a handle reference; CheckASMLink answers by
// its HRESULT alone.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnFilterStrategy, QorBaseUnknown, QorIWxnFilterStrategy_OPS)
