// The symbol library's own factory of routes: it makes a route feature of a startup in the
// container of a view feature (the route's father is the view feature).
//
// A private factory is a new object at each creation call (its handle is its only holder). With
// tracing on (QorCoreTestSwitches::TraceCalls) its creation and every call write a "trace" event:
//   QorCreateQorIVynRouteFactoryPriv(RouteFactoryPriv)
//   SetStartupNames(RouteFactoryPriv, <startup>, <catalog>)
//   CreateRoute(RouteFactoryPriv, <view feature>, <first>, <second>)   or
//   CreateRoute(RouteFactoryPriv, <view feature>, arrays a1,a2 b1,b2 c1,c2 d1,d2)
#pragma once

#include "QorISpecObject.h"
#include "QorIVynSymbol.h"
#include "QorUnicodeString.h"

#define QorIVynRouteFactoryPriv_OPS(X)                                                                                 \
  /** position 1: the startup (and its catalog) of the routes to make; S_OK. */                                        \
  X(HRESULT, SetStartupNames, (const QorUnicodeString& iStartup, const QorUnicodeString& iCatalog),                    \
    (iStartup, iCatalog))                                                                                              \
  /** position 2: a route between two objects (kept weakly); null for a null view feature or object,                   \
      or when the startup cannot be made or gives no route. */                                                         \
  X(QorIVynRoute_var, CreateRoute, (QorISpecObject * iViewFeature, QorBaseUnknown * iFirst, QorBaseUnknown * iSecond), \
    (iViewFeature, iFirst, iSecond))                                                                                   \
  /** position 3: a route along four arrays of two values each (copied); null for a null view feature                  \
      or array, or as above. */                                                                                        \
  X(QorIVynRoute_var, CreateRoute,                                                                                     \
    (QorISpecObject * iViewFeature, const double* iFirst, const double* iSecond, const double* iThird,                 \
     const double* iFourth),                                                                                           \
    (iViewFeature, iFirst, iSecond, iThird, iFourth))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynRouteFactoryPriv, QorBaseUnknown, QorIVynRouteFactoryPriv_OPS)

/// A new private route factory; null while QorVynSymbolTestSwitches::CreateRouteFactoryPriv is set.
QOR_OM_EXPORT QorIVynRouteFactoryPriv_var QorCreateQorIVynRouteFactoryPriv();
