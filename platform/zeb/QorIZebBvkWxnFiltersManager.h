// The BVK object manager of 2D-layout filters: puts an object's 2D-layout filters into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkWxnFiltersManager_OPS(X)                                   \
  /** position 1: fills the BVK view with the object's 2D-layout filters. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkWxnFiltersManager, QorBaseUnknown, QorIZebBvkWxnFiltersManager_OPS)
