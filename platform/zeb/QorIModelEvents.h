// The notification channel of a drawing object.
#pragma once

#include "QorNotification.h"
#include "QorOMClassKit.h"

// To connect an object A to an object B is to call ConnectTo on A's channel with B: A then receives
// what B dispatches (A listens to B).
#define QorIModelEvents_OPS(X)                                                                      \
  /** Sends a notification to every object connected to this one, and on through their connections: \
      each object is reached once, loops stop. */                                                   \
  X(HRESULT, Dispatch, (const QorNotification& iNotification), (iNotification))                     \
  /** The object whose channel this is. */                                                          \
  X(HRESULT, GetDispatcher, (QorBaseUnknown_var & oDispatcher), (oDispatcher))                      \
  /** Makes this object a listener of the given one (a second connection is kept once). */          \
  X(HRESULT, ConnectTo, (QorBaseUnknown * iObject), (iObject))                                      \
  X(HRESULT, DeconnectFrom, (QorBaseUnknown * iObject), (iObject))                                  \
  /** Receives a notification that a connected sender dispatched; passes it on to this channel's    \
      connections. */                                                                               \
  X(HRESULT, Receive, (const QorNotification& iNotification, QorBaseUnknown* iSender), (iNotification, iSender))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIModelEvents, QorBaseUnknown, QorIModelEvents_OPS)
