// Base of the route factories of views: it finds the view feature of the object it extends, asks
// the deriving class for the feature startup of the route, and lets the symbol library's private
// route factory make the route there.
#pragma once

#include "frame/QorVynExport.h"

#include "QorISpecObject.h"
#include "QorIVynSymbol.h"
#include "QorUnicodeString.h"

class ExportedByVynModeler QorVynRouteFactoryAdapter : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorVynRouteFactoryAdapter)
 public:
  QorVynRouteFactoryAdapter();
  ~QorVynRouteFactoryAdapter() override;
  QorVynRouteFactoryAdapter(const QorVynRouteFactoryAdapter&) = delete;
  QorVynRouteFactoryAdapter& operator=(const QorVynRouteFactoryAdapter&) = delete;

  /// A route along the four arrays (passed on untested) in the view feature; null, after a failed
  /// check, when there is no view feature or no private factory.
  virtual QorIVynRoute_var CreateVynRoute(const double* iFirst, const double* iSecond, const double* iThird,
                                          const double* iFourth);
  /// A route between two objects in the view feature; null, after a failed check, for a null object,
  /// no view feature or no private factory. The private factory's result is handed out as it comes.
  virtual QorIVynRoute_var CreateVynRoute(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond);
  /// The startup of the routes and its catalog.
  virtual HRESULT GetStartupNames(QorUnicodeString& oStartup, QorUnicodeString& oCatalog) = 0;

 private:
  /// The object extended when it is an authored view; else the core view feature of the reference it
  /// is (or, for an instance, instantiates), which must be an authored view. Null after a failed check.
  QorISpecObject_var RetrieveViewFeature();
};
