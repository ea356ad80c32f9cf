// The notification manager of an update of annotation sets: gathers the objects to notify during a
// session and notifies them once at its end.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynNotifManager_OPS(X)                                                      \
  /** position 1: E_FAIL for null; S_FALSE when no session is open; S_OK once added. */ \
  X(HRESULT, AddObjectToNotify, (QorBaseUnknown * iObject), (iObject))                  \
  /** position 2: notifies the gathered objects; S_FALSE when no session is open. */    \
  X(HRESULT, DispatchNotifications, (), ())                                             \
  /** position 3: opens a session. */                                                   \
  X(HRESULT, BeginNotifSession, (), ())                                                 \
  /** position 4: closes the session. */                                                \
  X(HRESULT, EndNotifSession, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynNotifManager, QorBaseUnknown, QorIVynNotifManager_OPS)
