// The BVK object manager of symbols: puts an object's symbols into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkSymbolsManager_OPS(X)                            \
  /** position 1: fills the BVK view with the object's symbols. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkSymbolsManager, QorBaseUnknown, QorIZebBvkSymbolsManager_OPS)
