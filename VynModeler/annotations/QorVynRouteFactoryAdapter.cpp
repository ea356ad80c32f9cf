#include "annotations/QorVynRouteFactoryAdapter.h"

#include "frame/QorVynCheck.h"

#include "QorIVynAuthView.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynRouteFactoryPriv.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynRouteFactoryAdapter, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorVynRouteFactoryAdapter::QorVynRouteFactoryAdapter() = default;
QorVynRouteFactoryAdapter::~QorVynRouteFactoryAdapter() = default;

QorISpecObject_var QorVynRouteFactoryAdapter::RetrieveViewFeature() {
  QorBaseUnknown* component = GetImpl();
  if (QorIVynAuthView_var authView = QorIVynAuthView_var(component)) return QorISpecObject_var(authView);
  QorIVynPLMReference_var reference;
  if (QorIVynPLMInstance_var instance = QorIVynPLMInstance_var(component))
    reference = instance->GetReference();
  else
    reference = component;
  if (VYN_NULL(reference, "NULL handler")) return QorISpecObject_var();
  QorIVynCoreViewFeatAccess_var access(reference);
  if (VYN_NULL(access, "NULL handler")) return QorISpecObject_var();
  QorIVynAuthView_var feature(access->GetCoreViewFeature());
  if (VYN_NULL(feature, "NULL handler")) return QorISpecObject_var();
  return QorISpecObject_var(feature);
}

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
