// The BVK object manager of support planes: puts an object's support planes into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkSupportPlanesManager_OPS(X)                             \
  /** position 1: fills the BVK view with the object's support planes. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkSupportPlanesManager, QorBaseUnknown, QorIZebBvkSupportPlanesManager_OPS)
