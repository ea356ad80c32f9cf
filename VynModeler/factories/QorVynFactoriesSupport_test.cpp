/*
 * Builds each test object with a factory obtained for that object alone, so no parameter carries
 * over from one object to the next. The reference builders use the factory at once, while the
 * instance builders test it first, since an entry point may refuse the pair; the test then
 * receives a null handle.
 */
#include "factories/QorVynFactoriesSupport_test.h"

#include "QorKBEObjects.h"
#include "factories/QorVynFactories.h"

#include <string>

QorBaseUnknown_var FactoriesTest::NewLayout() { return QorVynFactories::VynLayoutFactory()->BuildVynLayout(); }

QorBaseUnknown_var FactoriesTest::NewSheet() { return QorVynFactories::VynSheetFactory()->BuildVynSheet(); }

// A null type leaves the factory without a creation type. "VYNCapture" is set as the type but
// still goes through BuildVynView; only the exact text "MBDView" selects the other build method.
QorBaseUnknown_var FactoriesTest::NewView(const char* iCreationType) {
  QorIVynViewFactory_var factory = QorVynFactories::VynViewFactory();
  if (!iCreationType) return factory->BuildVynView();
  factory->SetParamCreationType(QorKBEType::Make(iCreationType));
  if (std::string(iCreationType) == "MBDView") return factory->BuildMBDView();
  return factory->BuildVynView();
}

QorBaseUnknown_var FactoriesTest::NewAnnotationSet() {
  return QorVynFactories::VynAnnotationSetFactory()->BuildVynAnnotationSet();
}

QorBaseUnknown_var FactoriesTest::NewSupplementalGeometry() {
  return QorVynFactories::VynSupplementalGeometryFactory()->BuildVynSupplementalGeometry();
}

QorBaseUnknown_var FactoriesTest::NewSheetInstance(QorBaseUnknown* iSheet, QorBaseUnknown* iLayout) {
  QorIVynSheetInstanceFactory_var factory = QorVynFactories::VynSheetInstanceFactory(iSheet, iLayout);
  return factory ? factory->BuildVynSheetInstance() : QorBaseUnknown_var();
}

QorBaseUnknown_var FactoriesTest::NewViewInstance(QorBaseUnknown* iView, QorBaseUnknown* iParent) {
  QorIVynViewInstanceFactory_var factory = QorVynFactories::VynViewInstanceFactory(iView, iParent);
  return factory ? factory->BuildVynViewInstance() : QorBaseUnknown_var();
}
