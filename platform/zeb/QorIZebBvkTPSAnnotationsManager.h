// The BVK object manager of 3D annotations: puts an object's 3D annotations into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkTPSAnnotationsManager_OPS(X)                            \
  /** position 1: fills the BVK view with the object's 3D annotations. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkTPSAnnotationsManager, QorBaseUnknown,
                      QorIZebBvkTPSAnnotationsManager_OPS)
