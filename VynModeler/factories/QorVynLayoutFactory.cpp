/*
 * Offers its own core layout factory to the base class through GetCoreFactory, lets the base build
 * and prepare the reference, and hands the result out as a layout.
 */
#include "factories/QorVynLayoutFactory.h"

#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynLayoutFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynLayoutFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter, "QorNull")
VYN_REGISTER_TIE(QorIVynLayoutFactory, QorVynLayoutFactory)

QorVynLayoutFactory::QorVynLayoutFactory() : m_coreFactory(new QorVynCoreLayoutFactory) {}

QorVynLayoutFactory::QorVynLayoutFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreLayoutFactory) {
  TakeContextProxy(iContext, false);
}

QorVynLayoutFactory::~QorVynLayoutFactory() = default;

QorZebCoreFactory* QorVynLayoutFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorIVynLayout_var QorVynLayoutFactory::BuildVynLayout() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIVynLayout_var layout(reference);
  // A failed build arrives here as a null reference and logs a second line after the one from
  // BuildVynReference.
  if (VYN_NULL(layout, "NULL handler")) {
    // A reference that is not a layout must not stay behind in the document.
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return layout;
}
