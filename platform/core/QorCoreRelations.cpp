/*
 * Two functions are hooked into the client core when the static objects are initialised: one turns
 * stored connection targets into inverse relations, the other rewrites those targets when a DAG is
 * replaced. Both compare implementation objects, so a handle on another interface of the same
 * object matches too. Nothing is cached, so each call sees the connections as they are at that
 * moment.
 */
#include "QorCoreRelations.h"

#include "QorCoreComponent.h"
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"
#include "QorPLMSession.h"
#include "QorPLMTypes.h"

namespace {
// The lambda runs for its side effects; the constant exists only to have an initialiser that runs
// at load.
[[maybe_unused]] const bool g_installed = [] {
  QorOmbRelationalBrowseServices::AddRelationProvider(&QorCoreRelations::ListPresentationRelations);
  QorPLMClientCoreSimulationDAGReplaceManager::AddLinkMover(&QorCoreRelations::MoveConnectionTargets);
  return true;
}();
}  // namespace

void QorCoreRelations::ListPresentationRelations(QorBaseUnknown* iTarget,
                                                 std::vector<QorOmbRelationRecord>& ioRelations) {
  if (!iTarget) return;
  QorBaseUnknown* target = iTarget->GetImpl();
  for (const QorBaseUnknown_var& component : QorPLMSession::Current()->Components()) {
    QorCoreComponent* c = QorCoreComponent::Of(component);
    // A connection without a target must be skipped before its target is compared.
    if (!c || c->LateType() != "PCCMemVYNAnnotatedVynLayoutCnt" || !c->HasConnectionTarget()) continue;
    if (c->GetConnectionTarget().Get() != target) continue;
    ioRelations.push_back({QorUnicodeString(kQorCorePresentationRelation), component});
  }
}

int QorCoreRelations::MoveConnectionTargets(QorBaseUnknown* iNode, QorBaseUnknown* iOld, QorBaseUnknown* iNew) {
  QorCoreComponent* node = QorCoreComponent::Of(iNode);
  if (!node || !iOld || !iNew) return 0;
  QorListValQorBaseUnknown_var connections;
  node->ListChildren(QorPLMCoreType::Connection, connections);
  int moved = 0;
  // The list was filled before the loop, so changing targets does not disturb the iteration.
  for (const QorBaseUnknown_var& element : connections) {
    QorCoreComponent* connection = QorCoreComponent::Of(element);
    if (!connection || !connection->HasConnectionTarget()) continue;
    if (connection->GetConnectionTarget().Get() != iOld->GetImpl()) continue;
    connection->SetConnectionTarget(iNew->GetImpl());
    ++moved;
  }
  return moved;
}
