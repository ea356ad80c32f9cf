/*
 * Builds annotation sets and carries a drafting standard into the core factory behind them. With a
 * context, the constructor takes the proxy, reads the standard representation and passes it to
 * SetParamStandard; a constructor has no result, so a failed step just leaves the factory without
 * that standard.
 */
#include "factories/QorVynAnnotationSetFactory.h"

#include "QorIDrwStandard.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "factories/QorVynKBEArguments.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynAnnotationSetFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynAnnotationSetFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter,
                                 "QorNull")
VYN_REGISTER_TIE(QorIVynAnnotationSetFactory, QorVynAnnotationSetFactory)

QorVynAnnotationSetFactory::QorVynAnnotationSetFactory() : m_coreFactory(new QorVynCoreAnnotationSetFactory) {}

QorVynAnnotationSetFactory::QorVynAnnotationSetFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreAnnotationSetFactory) {
  if (!TakeContextProxy(iContext, false)) return;
  QorIDrwStandard_var standard(QorVynFactoryToolbox::GetStandardRep(iContext));
  if (VYN_NULL(standard, "NULL handler")) return;
  // This virtual call runs the version of this class even while a derived object is being
  // constructed.
  if (VYN_FAILED_HR(SetParamStandard(standard), "")) return;
}

QorVynAnnotationSetFactory::~QorVynAnnotationSetFactory() = default;

QorZebCoreFactory* QorVynAnnotationSetFactory::GetCoreFactory() { return m_coreFactory.get(); }

HRESULT QorVynAnnotationSetFactory::SetParamAttachingComponent(QorBaseUnknown*) { return E_FAIL; }

QorIVynAnnotationSet_var QorVynAnnotationSetFactory::BuildVynAnnotationSet() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIVynAnnotationSet_var annotationSet(reference);
  // A reference that does not answer the annotation set interface is of no use to the caller and
  // is removed again.
  if (VYN_NULL(annotationSet, "NULL handler")) {
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return annotationSet;
}

HRESULT QorVynAnnotationSetFactory::SetParamStandard(QorIDrwStandard* iStandard) {
  QorIDrwStandard_var standard(iStandard);  // held for the call
  if (VYN_NULL(standard, "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(m_coreFactory, "")) return E_UNEXPECTED;
  // The core factory's own failure code is not passed on; callers see E_UNEXPECTED for each kind
  // of failure.
  if (VYN_FAILED_HR(m_coreFactory->SetParamStandard(standard), "")) return E_UNEXPECTED;
  return S_OK;
}
