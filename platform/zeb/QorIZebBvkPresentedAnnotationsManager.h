// The BVK object manager of presented annotations: puts an object's presented annotations into a BVK view.
#pragma once

#include "QorIZebBvkView.h"
#include "QorOMClassKit.h"

#define QorIZebBvkPresentedAnnotationsManager_OPS(X)                             \
  /** position 1: fills the BVK view with the object's presented annotations. */ \
  X(HRESULT, FillBvkView, (QorIZebBvkView_var & ioView), (ioView))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkPresentedAnnotationsManager, QorBaseUnknown,
                      QorIZebBvkPresentedAnnotationsManager_OPS)
