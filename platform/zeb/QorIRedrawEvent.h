// The redraw channel of one object.
//
// Only the operations the library calls or overrides are declared; subscriptions, callbacks and the
// redraw of parents and children stay with the platform.
#pragma once

#include "QorOMClassKit.h"

#define QorIRedrawEvent_OPS(X)                    \
  /** Redraws the object. */                      \
  X(HRESULT, Redraw, (), ())                      \
  /** Redraws the object's node visualisation. */ \
  X(HRESULT, RedrawNodeVisu, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIRedrawEvent, QorBaseUnknown, QorIRedrawEvent_OPS)
