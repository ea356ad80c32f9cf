// A BVK view: the exportable description of the 2D content of one view.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkView_OPS(X)                                                                      \
  /** position 1: the two display options of the view (0, 0 until set). */                         \
  X(HRESULT, GetViewOptions, (int& oFirst, int& oSecond), (oFirst, oSecond))                       \
  /** position 2: sets the two display options. */                                                 \
  X(HRESULT, SetViewOptions, (int& iFirst, int& iSecond), (iFirst, iSecond))                       \
  /** position 3: copies the 2D transformation (six doubles: the 2x2 matrix, then the translation) \
      into oTransformation; S_FALSE when none was set; E_INVALIDARG for null. */                   \
  X(HRESULT, Get2DTransformation, (double* oTransformation), (oTransformation))                    \
  /** position 4: sets the 2D transformation from six doubles; E_INVALIDARG for null. */           \
  X(HRESULT, Set2DTransformation, (const double* iTransformation), (iTransformation))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkView, QorBaseUnknown, QorIZebBvkView_OPS)
