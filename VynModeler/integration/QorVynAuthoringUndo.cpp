#include "integration/QorVynAuthoringUndo.h"

#include "QorIVynCoreContainers.h"
#include "QorIVynCoreStreams.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorListVal.h"
#include "QorPLMComponent.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"
#include "QorZebProtectedServices.h"

namespace {
void DeleteFromSession(QorBaseUnknown* iComponent) {
  QorPLMComponent* component = QorPLMComponent::Of(iComponent);
  if (component && component->Session()) component->Session()->Delete(component);
}
}  // namespace

QorVynAuthoringUndo::~QorVynAuthoringUndo() {
  for (auto it = m_made.rbegin(); it != m_made.rend(); ++it) {
    switch (it->first) {
      case kReference:
        RemoveReference(it->second);
        break;
      case kInstance:
        RemoveInstance(it->second);
        break;
      case kFeature:
        QorZebProtectedServices::DeleteSpec(it->second);
        break;
    }
  }
}

void QorVynAuthoringUndo::Reference(QorBaseUnknown* iReference) {
  if (iReference) m_made.emplace_back(kReference, QorBaseUnknown_var(iReference));
}
void QorVynAuthoringUndo::Instance(QorBaseUnknown* iInstance) {
  if (iInstance) m_made.emplace_back(kInstance, QorBaseUnknown_var(iInstance));
}
void QorVynAuthoringUndo::Feature(QorBaseUnknown* iFeature) {
  if (iFeature) m_made.emplace_back(kFeature, QorBaseUnknown_var(iFeature));
}

void QorVynAuthoringUndo::RemoveReference(QorBaseUnknown* iReference) {
  if (!iReference) return;
  QorBaseUnknown_var keep(iReference);
  // Its instances first (those the call made were removed already, latest first), then its
  // representation instances, their representations and its stream.
  QorListValQorBaseUnknown_var made;
  if (QorIVynPLMReference_var reference(iReference); reference)
    reference->ListChildren(QorPLMCoreType::RepInstance, made);
  const int instances = made.Size();
  for (int i = 1; i <= instances; ++i)
    if (QorIVynPLMInstance_var instance(made[i]); instance) made.Append(instance->GetReference());
  if (QorIVynCoreRefWithStream_var withStream(iReference); withStream) made.Append(withStream->GetStreamRep());
  made.Append(QorBaseUnknown_var(iReference));
  for (int i = 1; i <= made.Size(); ++i) {
    if (!made[i]) continue;
    bool seen = false;
    for (int j = 1; j < i && !seen; ++j) seen = made[j] && made[j]->IsEqual(made[i]);
    if (!seen) DeleteFromSession(made[i]);
  }
}

void QorVynAuthoringUndo::RemoveInstance(QorBaseUnknown* iInstance) {
  if (!iInstance) return;
  QorBaseUnknown_var keep(iInstance);
  QorIVynPLMInstance_var instance(iInstance);
  QorBaseUnknown_var father = instance ? instance->GetFather() : QorBaseUnknown_var();
  if (QorIVynCoreViewsContainer_var views(father); views) views->RemoveViewInstance(iInstance);
  if (QorIVynCoreSheetsContainer_var sheets(father); sheets) sheets->RemoveSheetInstance(iInstance);
  DeleteFromSession(iInstance);
}
