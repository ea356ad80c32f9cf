// The settings of a view's 2D background visualisation, as read: every operation writes one value
// and returns an HRESULT.
#pragma once

#include "QorOMClassKit.h"

#define QorIWxnBckgndVisuGet_OPS(X)                                             \
  /** The background colour, packed RGBA (opaque white at first). */            \
  X(HRESULT, GetBackgroundColor, (unsigned int& oRGBA), (oRGBA))                \
  /** Whether the background is shown (TRUE at first). */                       \
  X(HRESULT, GetBackgroundVisibility, (unsigned char& oShown), (oShown))        \
  /** Whether the background can be picked (TRUE at first). */                  \
  X(HRESULT, GetBackgroundPickability, (unsigned char& oPickable), (oPickable)) \
  /** The display mode of the background, 0 to 4 (2 at first). */               \
  X(HRESULT, GetBackgroundDisplayMode, (int& oMode), (oMode))                   \
  /** The display mode the view falls back to (2). */                           \
  X(HRESULT, GetDefaultBackgroundDisplayMode, (int& oMode), (oMode))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnBckgndVisuGet, QorBaseUnknown, QorIWxnBckgndVisuGet_OPS)
