// An observer of the 2D clipping of a view: told of each kind of clipping change (0 to 8).
#pragma once

#include "QorOMClassKit.h"

/// Operation k (counted from 0) says that a clipping change of kind k happened; the argument is the
/// platform's and is not used by the observers of the library.
#define QorIWxnClippingObserver_OPS(X)                         \
  X(void, OnClippingModified0, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified1, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified2, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified3, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified4, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified5, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified6, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified7, (void* iArgument), (iArgument)) \
  X(void, OnClippingModified8, (void* iArgument), (iArgument))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnClippingObserver, QorBaseUnknown, QorIWxnClippingObserver_OPS)
