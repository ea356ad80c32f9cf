/*
 * Creates supplemental geometry by running the inherited reference build and querying the result
 * for QorIVynSupplementalGeometry. SetScale only passes its value on to the core factory, so it
 * has to come before the build it should affect. A built reference without the interface is
 * removed again, and the caller then gets null.
 */
#include "factories/QorVynSupplementalGeometryFactory.h"

#include "QorHvlScale.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynSupplementalGeometryFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSupplementalGeometryFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter,
                                 "QorNull")
VYN_REGISTER_TIE(QorIVynSupplementalGeometryFactory, QorVynSupplementalGeometryFactory)

QorVynSupplementalGeometryFactory::QorVynSupplementalGeometryFactory()
    : m_coreFactory(new QorVynCoreSupplementalGeometryFactory) {}

QorVynSupplementalGeometryFactory::QorVynSupplementalGeometryFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreSupplementalGeometryFactory) {
  // The answer is not looked at, so the constructor goes on in the same way whether or not the
  // proxy was taken.
  TakeContextProxy(iContext, false);
}

QorVynSupplementalGeometryFactory::~QorVynSupplementalGeometryFactory() = default;

QorZebCoreFactory* QorVynSupplementalGeometryFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorIVynSupplementalGeometry_var QorVynSupplementalGeometryFactory::BuildVynSupplementalGeometry() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIVynSupplementalGeometry_var geometry(reference);
  if (VYN_NULL(geometry, "NULL handler")) {
    // The reference is handed over here because the geometry is null at this point and cannot name
    // what was built.
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return geometry;
}

HRESULT QorVynSupplementalGeometryFactory::SetScale(QorHvlScale iScale) {
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(m_coreFactory->SetScale(iScale), "")) return E_UNEXPECTED;
  return S_OK;
}
