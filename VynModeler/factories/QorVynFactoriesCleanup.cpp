#include "QorVynFactoriesCleanup.h"

#include "QorIVynCoreContainers.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"

namespace {
void DeleteFromSession(QorBaseUnknown* iComponent) {
  QorPLMComponent* component = QorPLMComponent::Of(iComponent);
  if (component && component->Session()) component->Session()->Delete(component);
}
}  // namespace

void QorVynFactoriesCleanup::RemoveBuiltReference(QorBaseUnknown* iReference) {
  if (!iReference) return;
  QorBaseUnknown_var keep(iReference);
  QorListValQorBaseUnknown_var representations;
  if (QorIVynPLMReference_var reference(iReference); reference)
    reference->ListChildren(QorPLMCoreType::RepInstance, representations);
  for (const QorBaseUnknown_var& repInstance : representations) {
    QorIVynPLMInstance_var instance(repInstance);
    QorBaseUnknown_var repReference = instance ? instance->GetReference() : QorBaseUnknown_var();
    DeleteFromSession(repInstance);
    if (repReference) DeleteFromSession(repReference);
  }
  DeleteFromSession(iReference);
}

void QorVynFactoriesCleanup::RemoveBuiltInstance(QorBaseUnknown* iInstance) {
  if (!iInstance) return;
  QorBaseUnknown_var keep(iInstance);
  QorIVynPLMInstance_var instance(iInstance);
  QorBaseUnknown_var father = instance ? instance->GetFather() : QorBaseUnknown_var();
  if (QorIVynCoreViewsContainer_var views(father); views) views->RemoveViewInstance(iInstance);
  if (QorIVynCoreSheetsContainer_var sheets(father); sheets) sheets->RemoveSheetInstance(iInstance);
  DeleteFromSession(iInstance);
}
