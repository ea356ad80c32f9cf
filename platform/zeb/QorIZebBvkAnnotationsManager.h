// The BVK object manager of annotations: puts an object's annotations into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkAnnotationsManager_OPS(X)                            \
  /** position 1: fills the BVK view with the object's annotations. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkAnnotationsManager, QorBaseUnknown, QorIZebBvkAnnotationsManager_OPS)
