/*
 * Builds a result view with the inherited BuildVynReference, sets its scale status and hands it
 * out only when each step has succeeded.
 */
#include "factories/QorRYXResultViewFactory.h"

#include "QorIVynCoreView.h"
#include "factories/QorVynFactoriesCleanup.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "interfaces/QorIRYXResultViewFactory.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorRYXResultViewFactory, TypeOfClass_Implementation, QorZebPLMFactoryAdapter,
                                 "QorNull")
VYN_REGISTER_UNLINKED_TIE(QorIRYXResultViewFactory, QorRYXResultViewFactory)

QorRYXResultViewFactory::QorRYXResultViewFactory() : m_coreFactory(new QorVynCoreRYXResultViewFactory) {}

QorRYXResultViewFactory::QorRYXResultViewFactory(const QorInstanciationContext* iContext)
    : m_coreFactory(new QorVynCoreRYXResultViewFactory) {
  // The answer is not tested, because no later step of this constructor depends on it.
  TakeContextProxy(iContext, false);
}

QorRYXResultViewFactory::~QorRYXResultViewFactory() = default;

QorZebCoreFactory* QorRYXResultViewFactory::GetCoreFactory() { return m_coreFactory.get(); }

QorIRYXResultView_var QorRYXResultViewFactory::BuildRYXResultView() {
  QorBaseUnknown_var reference = BuildVynReference();
  QorIRYXResultView_var resultView(reference);
  QorIVynCoreView_var coreView(resultView);
  int ownScale = QorIVynCoreView::ScaleOnView;
  // The order matters: SetScaleStatus is reached only when both handles are set, and the first
  // failed check ends the chain.
  bool built = !VYN_NULL(resultView, "NULL handler") && !VYN_NULL(coreView, "NULL handler") &&
               !VYN_FAILED_HR(coreView->SetScaleStatus(ownScale), "");
  if (!built) {
    // The reference may already exist when a later step fails, so it is removed instead of being
    // left without its scale status.
    QorVynFactoriesCleanup::RemoveBuiltReference(reference);
    return nullptr;
  }
  return resultView;
}
