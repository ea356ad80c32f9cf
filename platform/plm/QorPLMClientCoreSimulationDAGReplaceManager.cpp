/*
 * Moves links from an old component to a new one by a depth-first walk from the given component,
 * going from a node through its instances to their references. At each node the movers run first,
 * over their own data, and then the instances are re-pointed; both add to one count, which ends in
 * the output object. The movers live in a process-wide list behind a mutex, and the walk uses a
 * copy of it.
 */
#include "QorPLMClientCoreSimulationDAGReplaceManager.h"

#include "QorOMRecorder.h"
#include "QorPLMComponent.h"
#include "QorPLMTypes.h"

#include <algorithm>
#include <mutex>
#include <vector>

QOR_IMPLEMENT_CLASS(QorUFOServiceOutput, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorUFOServiceOutput::QorUFOServiceOutput() = default;
QorUFOServiceOutput::~QorUFOServiceOutput() = default;

QorFailureSwitch QorPLMReplaceTestSwitches::ReplaceDAG("QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG");

namespace {

struct Movers {
  std::mutex lock;
  std::vector<QorPLMLinkMover> movers;
  static Movers& Get() {
    static auto* movers = new Movers;  // lives to the end of the process
    return *movers;
  }
};

/// Walks one node of the DAG; answers the number of links moved below it.
int ReplaceUnder(QorBaseUnknown* iNode, QorBaseUnknown* iOld, QorBaseUnknown* iNew,
                 const std::vector<QorPLMLinkMover>& iMovers, std::vector<QorBaseUnknown*>& ioVisited) {
  // A reference instantiated twice is entered once, so its movers do not run again; this also ends
  // the walk if the graph has a cycle.
  if (!iNode || std::find(ioVisited.begin(), ioVisited.end(), iNode) != ioVisited.end()) return 0;
  ioVisited.push_back(iNode);
  int moved = 0;
  for (QorPLMLinkMover mover : iMovers) moved += mover(iNode, iOld, iNew);
  QorPLMComponent* node = QorPLMComponent::Of(iNode);
  if (!node) return moved;
  QorListValQorBaseUnknown_var instances;
  node->ListChildren(QorPLMCoreType::Instance, instances);
  for (const QorBaseUnknown_var& element : instances) {
    QorPLMComponent* instance = QorPLMComponent::Of(element);
    if (!instance) continue;
    QorBaseUnknown_var reference = instance->GetReference();
    if (!reference) continue;
    // Addresses can be compared because ReplaceDAG passes implementation pointers, not the
    // interface pointers it was given.
    if (reference.Get() == iOld) {
      if (QorPLMComponent* old = QorPLMComponent::Of(iOld)) old->RemoveInstance(instance);
      if (QorPLMComponent* replacing = QorPLMComponent::Of(iNew)) replacing->AddInstance(instance);
      ++moved;
      continue;
    }
    moved += ReplaceUnder(reference.Get(), iOld, iNew, iMovers, ioVisited);
  }
  return moved;
}

}  // namespace

HRESULT QorPLMClientCoreSimulationDAGReplaceManager::ReplaceDAG(QorBaseUnknown* iComponent, QorBaseUnknown* iOld,
                                                                QorBaseUnknown* iNew, QorUFOServiceOutput** oOutput) {
  // Cleared before the checks, so a refused call leaves null and not the caller's old pointer.
  if (oOutput) *oOutput = nullptr;
  QorOMRecorder::Record("replace", "ReplaceDAG(" + QorOMRecorder::Label(iComponent) + ", " +
                                       QorOMRecorder::Label(iOld) + ", " + QorOMRecorder::Label(iNew) + ")");
  if (!iComponent || !iOld || !iNew) return E_INVALIDARG;
  if (QorPLMReplaceTestSwitches::ReplaceDAG.ShouldFail()) return E_FAIL;
  // Two interface pointers of one component become equal here, so replacing it by itself is
  // recognised below.
  QorBaseUnknown* old = iOld->GetImpl();
  QorBaseUnknown* replacing = iNew->GetImpl();
  int moved = 0;
  if (old != replacing) {
    std::vector<QorPLMLinkMover> movers;
    {
      // The lock covers the copy alone, so a mover may itself call AddLinkMover without a
      // deadlock.
      Movers& registry = Movers::Get();
      std::lock_guard guard(registry.lock);
      movers = registry.movers;
    }
    std::vector<QorBaseUnknown*> visited;
    moved = ReplaceUnder(iComponent->GetImpl(), old, replacing, movers, visited);
  }
  if (oOutput) {
    QorBaseUnknown* made = QorUFOServiceOutput::CreateItself();
    if (made) static_cast<QorUFOServiceOutput*>(made)->SetMovedLinks(moved);
    *oOutput = static_cast<QorUFOServiceOutput*>(made);
  }
  return S_OK;
}

void QorPLMClientCoreSimulationDAGReplaceManager::AddLinkMover(QorPLMLinkMover iMover) {
  if (!iMover) return;
  Movers& registry = Movers::Get();
  std::lock_guard guard(registry.lock);
  if (std::find(registry.movers.begin(), registry.movers.end(), iMover) == registry.movers.end())
    registry.movers.push_back(iMover);
}
