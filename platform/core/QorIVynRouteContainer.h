// The routes of a view.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynRouteContainer_OPS(X)                                                               \
  /** position 1: takes a route out of the view: S_OK; S_FALSE when it is no route of the view. */ \
  X(HRESULT, RemoveRoute, (QorBaseUnknown * iRoute), (iRoute))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynRouteContainer, QorBaseUnknown, QorIVynRouteContainer_OPS)
