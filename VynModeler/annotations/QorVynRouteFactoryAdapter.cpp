#include "annotations/QorVynRouteFactoryAdapter.h"

#include "annotations/QorVynSymbolViewFeature.h"
#include "frame/QorVynCheck.h"

#include "QorIVynRouteFactoryPriv.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynRouteFactoryAdapter, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorVynRouteFactoryAdapter::QorVynRouteFactoryAdapter() = default;
QorVynRouteFactoryAdapter::~QorVynRouteFactoryAdapter() = default;

QorISpecObject_var QorVynRouteFactoryAdapter::RetrieveViewFeature() { return QorVynSymbolViewFeature::Of(GetImpl()); }

QorIVynRoute_var QorVynRouteFactoryAdapter::CreateVynRoute(const double* iFirst, const double* iSecond,
                                                           const double* iThird, const double* iFourth) {
  QorISpecObject_var feature = RetrieveViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorIVynRoute_var();
  QorUnicodeString startup, catalog;
  GetStartupNames(startup, catalog);
  QorIVynRouteFactoryPriv_var factory = QorCreateQorIVynRouteFactoryPriv();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynRoute_var();
  factory->SetStartupNames(startup, catalog);
  return factory->CreateRoute(feature, iFirst, iSecond, iThird, iFourth);
}

QorIVynRoute_var QorVynRouteFactoryAdapter::CreateVynRoute(QorBaseUnknown* iFirst, QorBaseUnknown* iSecond) {
  QorUnicodeString startup, catalog;
  GetStartupNames(startup, catalog);
  if (VYN_NULL(iFirst, "")) return QorIVynRoute_var();
  if (VYN_NULL(iSecond, "")) return QorIVynRoute_var();
  QorISpecObject_var feature = RetrieveViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorIVynRoute_var();
  QorIVynRouteFactoryPriv_var factory = QorCreateQorIVynRouteFactoryPriv();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynRoute_var();
  factory->SetStartupNames(startup, catalog);
  return factory->CreateRoute(feature, iFirst, iSecond);
}
