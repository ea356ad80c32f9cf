// The listeners of an object's standard modifications.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebStdModifNotifListeners_OPS(X)                                    \
  X(HRESULT, AddStdModifListener, (QorBaseUnknown * iListener), (iListener))    \
  X(HRESULT, RemoveStdModifListener, (QorBaseUnknown * iListener), (iListener)) \
  X(int, CountStdModifListeners, (), ())                                        \
  /* position 4: tells every listener that the object's standard changed */     \
  X(HRESULT, NotifyStdModifListeners, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebStdModifNotifListeners, QorBaseUnknown, QorIZebStdModifNotifListeners_OPS)
