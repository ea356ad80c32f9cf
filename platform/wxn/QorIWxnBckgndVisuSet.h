// The settings of a view's 2D background visualisation, as written. A value already in place
// answers S_FALSE.
#pragma once

#include "QorOMClassKit.h"

#define QorIWxnBckgndVisuSet_OPS(X)                                            \
  /** The background colour, packed RGBA. */                                   \
  X(HRESULT, SetBackgroundColor, (const unsigned int& iRGBA), (iRGBA))         \
  /** Any non-zero value is TRUE. */                                           \
  X(HRESULT, SetBackgroundVisibility, (unsigned char iShown), (iShown))        \
  X(HRESULT, SetBackgroundPickability, (unsigned char iPickable), (iPickable)) \
  /** E_INVALIDARG outside 0..4. */                                            \
  X(HRESULT, SetBackgroundDisplayMode, (int iMode), (iMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnBckgndVisuSet, QorBaseUnknown, QorIWxnBckgndVisuSet_OPS)
