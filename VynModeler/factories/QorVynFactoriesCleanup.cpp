/*
 * Undoes a failed build by deleting the new component, and what was made with it, from its PLM
 * session. For a reference, the related components are first gathered in one list and deleted
 * afterwards, so that no child is looked up through a component already gone. For an instance, the
 * father's container lets go of it before the deletion. Both entry points do nothing on null.
 */
#include "factories/QorVynFactoriesCleanup.h"

#include "QorIVynCoreContainers.h"
#include "QorIVynCoreStreams.h"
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
  // Its representation instances, their representations, and its stream (which may have no
  // instance under it).
  QorListValQorBaseUnknown_var made;
  if (QorIVynPLMReference_var reference(iReference); reference)
    reference->ListChildren(QorPLMCoreType::RepInstance, made);
  // The count is taken before the loop appends to the same list. With 2 instances, their
  // references become entries 3 and 4 and are not themselves asked for a reference.
  const int instances = made.Size();
  for (int i = 1; i <= instances; ++i)
    if (QorIVynPLMInstance_var instance(made[i]); instance) made.Append(instance->GetReference());
  if (QorIVynCoreRefWithStream_var withStream(iReference); withStream) made.Append(withStream->GetStreamRep());
  made.Append(QorBaseUnknown_var(iReference));
  for (int i = 1; i <= made.Size(); ++i) {
    if (!made[i]) continue;
    bool seen = false;
    // One component can be gathered twice, for example as the reference of an instance and again
    // as the stream. Only its first entry leads to a deletion.
    for (int j = 1; j < i && !seen; ++j) seen = made[j] && made[j]->IsEqual(made[i]);
    if (!seen) DeleteFromSession(made[i]);
  }
}

void QorVynFactoriesCleanup::RemoveBuiltInstance(QorBaseUnknown* iInstance) {
  if (!iInstance) return;
  // This handle holds the instance while its father's container drops it, so the deletion below
  // still has an object to work on.
  QorBaseUnknown_var keep(iInstance);
  QorIVynPLMInstance_var instance(iInstance);
  QorBaseUnknown_var father = instance ? instance->GetFather() : QorBaseUnknown_var();
  if (QorIVynCoreViewsContainer_var views(father); views) views->RemoveViewInstance(iInstance);
  if (QorIVynCoreSheetsContainer_var sheets(father); sheets) sheets->RemoveSheetInstance(iInstance);
  DeleteFromSession(iInstance);
}
