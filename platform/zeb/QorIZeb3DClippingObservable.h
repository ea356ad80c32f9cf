// The observers of a 3D clipping: registered on the object that carries the clipping, which tells
// them of every change (QorIZeb3DClippingObserver).
#pragma once

#include "QorIZeb3DClippingObserver.h"

#define QorIZeb3DClippingObservable_OPS(X)                                                     \
  /** S_OK; S_FALSE when registered already; E_INVALIDARG for a null observer. Kept weakly. */ \
  X(HRESULT, AddObserver, (const QorIZeb3DClippingObserver_var& iObserver), (iObserver))       \
  /** S_OK; S_FALSE when it was not registered; E_INVALIDARG for a null observer. */           \
  X(HRESULT, RemoveObserver, (const QorIZeb3DClippingObserver_var& iObserver), (iObserver))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZeb3DClippingObservable, QorBaseUnknown, QorIZeb3DClippingObservable_OPS)
