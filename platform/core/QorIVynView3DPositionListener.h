// A listener of the 3D position of a view (registered with the core view feature's private side).
#pragma once

#include "QorOMClassKit.h"

#define QorIVynView3DPositionListener_OPS(X)          \
  /** position 1: the position is about to change. */ \
  X(HRESULT, On3DPositionAboutToChange, (), ())       \
  X(HRESULT, On3DPositionModified, (), ())            \
  X(HRESULT, On3DPositionDisconnected, (), ())        \
  X(HRESULT, On3DPositionReconnected, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynView3DPositionListener, QorBaseUnknown, QorIVynView3DPositionListener_OPS)
