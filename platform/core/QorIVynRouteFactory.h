// The factory of the routes of a view.
#pragma once

#include "QorIVynSymbol.h"

#define QorIVynRouteFactory_OPS(X)                                                              \
  /** position 1: a route along four arrays of two values each; null on failure. */             \
  X(QorIVynRoute_var, CreateVynRoute,                                                           \
    (const double* iFirst, const double* iSecond, const double* iThird, const double* iFourth), \
    (iFirst, iSecond, iThird, iFourth))                                                         \
  /** position 2: a route that connects two objects; null on failure. */                        \
  X(QorIVynRoute_var, CreateVynRoute, (QorBaseUnknown * iFirst, QorBaseUnknown * iSecond), (iFirst, iSecond))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynRouteFactory, QorBaseUnknown, QorIVynRouteFactory_OPS)
