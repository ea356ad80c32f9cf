#include "annotations/QorVynSymbolFactoryAdapter.h"

#include "annotations/QorVynSymbolViewFeature.h"
#include "frame/QorVynCheck.h"

#include "QorIVynSymbolFactoryPriv.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSymbolFactoryAdapter, TypeOfClass_DataExtension, QorBaseUnknown, "QorNull")

QorVynSymbolFactoryAdapter::QorVynSymbolFactoryAdapter() = default;
QorVynSymbolFactoryAdapter::~QorVynSymbolFactoryAdapter() = default;

QorISpecObject_var QorVynSymbolFactoryAdapter::RetrieveViewFeature() { return QorVynSymbolViewFeature::Of(GetImpl()); }

QorIVynSymbol_var QorVynSymbolFactoryAdapter::CreateSymbolFromRef(QorBaseUnknown* iReference,
                                                                  const double* iPlacement) {
  QorISpecObject_var feature = RetrieveViewFeature();
  if (VYN_NULL(feature, "NULL handler")) return QorIVynSymbol_var();
  QorUnicodeString startup, catalog;
  GetStartupNames(startup, catalog);
  QorIVynSymbolFactoryPriv_var factory = QorCreateQorIVynSymbolFactoryPriv();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynSymbol_var();
  factory->SetStartupNames(startup, catalog);
  return factory->CreateSymbol(feature, iReference, iPlacement);
}

QorIVynSymbol_var QorVynSymbolFactoryAdapter::CreateSymbolFromRef(QorBaseUnknown* iReference,
                                                                  const QorMathTransformation2D& iPlacement) {
  double c[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  iPlacement.GetCoef(c);
  // The placement names the origin first, then the images of the axes.
  const double placement[6] = {c[4], c[5], c[0], c[1], c[2], c[3]};
  return CreateSymbolFromRef(iReference, placement);
}
