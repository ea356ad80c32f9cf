#include "QorPLMClientCoreChildren.h"

#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMTypes.h"

#include <algorithm>
#include <string>
#include <vector>

QorFailureSwitch QorPLMClientCoreChildren::ListSwitch("QorIPLMClientCoreReference::ListChildren");
QorFailureSwitch QorPLMClientCoreChildren::ReorderSwitch("QorIPLMClientCoreReference::ReorderChildren");

namespace {
QorPLMClientCoreChildren::ListArguments s_lastList;
int s_lastReorderFlag = -1;

bool IsListedCoreType(int iCoreType) {
  return iCoreType == QorPLMCoreType::Instance || iCoreType == QorPLMCoreType::RepInstance;
}

QorPLMComponent* ReferenceOf(QorBaseUnknown* iObject) {
  QorPLMComponent* c = QorPLMComponent::Of(iObject);
  return c && c->Kind() != QorPLMKind::Foreign && c->Kind() != QorPLMKind::Instance &&
                 c->Kind() != QorPLMKind::RepInstance && c->Kind() != QorPLMKind::Connection
             ? c
             : nullptr;
}

// The live children of one core type, as components.
std::vector<QorBaseUnknown*> ChildrenOf(const QorPLMComponent& iReference, int iCoreType,
                                        QorListValQorBaseUnknown_var& oHeld) {
  iReference.ListChildren(iCoreType, oHeld);
  std::vector<QorBaseUnknown*> children;
  for (const QorBaseUnknown_var& child : oHeld)
    if (child) children.push_back(child->GetImpl());
  return children;
}

// The components of a list; empty when an entry is null or a component comes twice.
std::vector<QorBaseUnknown*> DistinctComponents(const QorListPtr<QorIPLMClientCoreSpecializedEntity>& iList) {
  std::vector<QorBaseUnknown*> components;
  for (QorIPLMClientCoreSpecializedEntity* entry : iList) {
    QorBaseUnknown* impl = entry ? entry->GetImpl() : nullptr;
    if (!impl || std::find(components.begin(), components.end(), impl) != components.end()) return {};
    components.push_back(impl);
  }
  return components;
}
}  // namespace

HRESULT QorPLMClientCoreChildren::ListChildren(QorBaseUnknown* iReference,
                                               QorListPtr<QorIPLMClientCoreSpecializedEntity>& ioChildren,
                                               int iFirstFlag, int iCoreType, int iLastFlag) {
  s_lastList = {iFirstFlag, iCoreType, iLastFlag};
  QorPLMComponent* reference = ReferenceOf(iReference);
  if (!reference || !IsListedCoreType(iCoreType)) return E_INVALIDARG;
  if (ListSwitch.ShouldFail()) return E_FAIL;
  QorListValQorBaseUnknown_var children;
  reference->ListChildren(iCoreType, children);
  for (const QorBaseUnknown_var& child : children) {
    if (!child) {
      ioChildren.Append(nullptr);
    } else if (auto* entity = QorQueryInterface<QorIPLMClientCoreSpecializedEntity>(child)) {
      ioChildren.Append(entity);  // the caller's reference
    }
  }
  return S_OK;
}

HRESULT QorPLMClientCoreChildren::ReorderChildren(QorBaseUnknown* iReference,
                                                  const QorListPtr<QorIPLMClientCoreSpecializedEntity>& iChildren,
                                                  const QorListPtr<QorIPLMClientCoreSpecializedEntity>& iNewOrder,
                                                  int iFlag) {
  s_lastReorderFlag = iFlag;
  QorPLMComponent* reference = ReferenceOf(iReference);
  if (!reference) return E_INVALIDARG;
  const std::vector<QorBaseUnknown*> moved = DistinctComponents(iChildren);
  const std::vector<QorBaseUnknown*> newOrder = DistinctComponents(iNewOrder);
  if (moved.empty() || moved.size() != static_cast<std::size_t>(iChildren.Size()) || newOrder.size() != moved.size() ||
      !std::is_permutation(moved.begin(), moved.end(), newOrder.begin()))
    return E_INVALIDARG;

  // The core type under which the first child is aggregated; every other must be there too.
  int coreType = -1;
  QorListValQorBaseUnknown_var held;
  std::vector<QorBaseUnknown*> children;
  for (int type : {QorPLMCoreType::Instance, QorPLMCoreType::RepInstance}) {
    QorListValQorBaseUnknown_var candidates;
    std::vector<QorBaseUnknown*> listed = ChildrenOf(*reference, type, candidates);
    if (std::find(listed.begin(), listed.end(), moved.front()) != listed.end()) {
      coreType = type;
      held = candidates;
      children = std::move(listed);
      break;
    }
  }
  if (coreType < 0) return E_INVALIDARG;
  for (QorBaseUnknown* child : moved)
    if (std::find(children.begin(), children.end(), child) == children.end()) return E_INVALIDARG;
  if (ReorderSwitch.ShouldFail()) return E_FAIL;

  // The places of the moved children, in stored order, take the new order.
  std::size_t next = 0;
  for (QorBaseUnknown*& child : children)
    if (std::find(moved.begin(), moved.end(), child) != moved.end()) child = newOrder[next++];
  std::string labels;
  for (QorBaseUnknown* child : children) {
    reference->RemoveChild(child);
    reference->AddChild(child, coreType);
    labels += (labels.empty() ? "" : ", ") + QorOMRecorder::Label(child);
  }
  QorOMRecorder::Record("plm", "ReorderChildren(" + QorOMRecorder::Label(reference) + ": " + labels + ")");
  return S_OK;
}

QorPLMClientCoreChildren::ListArguments QorPLMClientCoreChildren::LastListArguments() { return s_lastList; }
int QorPLMClientCoreChildren::LastReorderFlag() { return s_lastReorderFlag; }
