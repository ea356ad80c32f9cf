// The BVK object manager of routes: puts an object's routes into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkRoutesManager_OPS(X)                            \
  /** position 1: fills the BVK view with the object's routes. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkRoutesManager, QorBaseUnknown, QorIZebBvkRoutesManager_OPS)
