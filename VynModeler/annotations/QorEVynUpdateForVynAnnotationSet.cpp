/*
 * Decides whether annotation sets, layouts and the objects around them are out of date, and
 * updates them by recursing until a representation's gatherer applies the work. Instances and
 * representation instances hand the work to what they refer to, representation references turn to
 * their gatherer, and the other nodes combine the results of their children. Update repeats
 * UpdatePass, which asks NeedsUpdate first, so the cached flags decide which branches are walked.
 * A parent has to set the manager on a node before each Update, because Update forgets it on the
 * way out.
 */
#include "annotations/QorEVynUpdateForVynAnnotationSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynReleaseEntries.h"

#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIPLMNavRepInstance.h"
#include "QorIPLMNavRepReference.h"
#include "QorIVynLayout.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynNotifManager.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynPresentationSet.h"
#include "QorIZebUpdateStatusGatherer.h"
#include "QorPLMTypes.h"
#include "VYNIAnnotationSet.h"

QOR_IMPLEMENT_CLASS(QorEVynUpdateForVynAnnotationSet, TypeOfClass_DataExtension, QorIVynUpdate,
                    "PCCMemVYNAnnotationSet", "PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemVYNSheetInstance",
                    "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance",
                    "PCCMemVYNViewStreamInstance", "PCCMemVYNViewStream", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYNSupplementalGeometry", "PCCMemVYN3DShapeInstance", "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIVynUpdate, QorEVynUpdateForVynAnnotationSet)

namespace {
// The two limits multiply down the tree and bound the work when a status never clears. Such a
// gatherer is applied 4 x 4 = 16 times by the update of its annotation set, and 4 x 4 x 4 = 64
// times by that of a layout which reaches it through the annotation set alone.
constexpr int kPassesOfSetsAndLayouts = 4;
constexpr int kGathererRounds = 4;

bool IsAnnotationSet(QorBaseUnknown* iObject) { return VYNIAnnotationSet_var(iObject) != nullptr; }
bool IsLayout(QorBaseUnknown* iObject) { return QorIVynLayout_var(iObject) != nullptr; }

/// The answer a father gives: itself when it is an annotation set, its annotation set when it is a
/// layout. oDecided tells whether the father was either.
QorBaseUnknown_var AnnotationSetOfFather(QorIPLMNavReference* iFather, bool& oDecided) {
  oDecided = false;
  if (!iFather) return QorBaseUnknown_var();
  if (IsAnnotationSet(iFather)) {
    oDecided = true;
    return QorBaseUnknown_var(iFather->GetImpl());
  }
  if (IsLayout(iFather)) {
    oDecided = true;
    // oDecided stays true even when the layout has no annotation set, so a null answer here ends
    // the caller's search instead of moving it on to the next instance.
    return QorEVynUpdateForVynAnnotationSet::AnnotationSetOfLayout(iFather);
  }
  return QorBaseUnknown_var();
}

/// The father of a navigation instance as its annotation set would be taken; null on failure (logged).
QorBaseUnknown_var AnnotationSetOfInstance(QorIPLMNavInstance* iInstance, bool& oDecided) {
  oDecided = false;
  QorIPLMNavReference* father = nullptr;
  HRESULT hr = iInstance->GetAggregatingReference(&father);
  QorBaseUnknown_var answer;
  if (SUCCEEDED(hr)) answer = AnnotationSetOfFather(father, oDecided);
  // Released whether or not the navigation succeeded; the answer already has its own handle by
  // now.
  if (father) father->Release();
  if (VYN_FAILED_HR(hr, "")) oDecided = true;  // a failed navigation gives none
  return answer;
}
}  // namespace

QorEVynUpdateForVynAnnotationSet::QorEVynUpdateForVynAnnotationSet() = default;
QorEVynUpdateForVynAnnotationSet::~QorEVynUpdateForVynAnnotationSet() = default;

// ---- relations of a node ------------------------------------------------------------------------

QorBaseUnknown_var QorEVynUpdateForVynAnnotationSet::AnnotationSetOfLayout(QorBaseUnknown* iLayout) {
  QorIVynLayoutSession_var session(iLayout);
  if (session) {
    QorIVynAnnotationSet_var current = session->GetCurrentAnnotationSet();
    if (current) return QorBaseUnknown_var(current->GetImpl());
  }
  QorIVynPresentationSet_var presentations(iLayout);
  if (VYN_NULL(presentations, "NULL handler")) return QorBaseUnknown_var();
  QorListValQorBaseUnknown_var presented;
  QorOmbLifeCycleRootsBag bag;
  if (VYN_FAILED_HR(presentations->GetPresentedComponentList(presented, bag), "")) return QorBaseUnknown_var();
  // The list counts from 1, so the size test must come before presented[1]. Only that first
  // component is examined: an annotation set presented second gives null.
  if (presented.Size() == 0 || !IsAnnotationSet(presented[1])) return QorBaseUnknown_var();
  return QorBaseUnknown_var(presented[1]->GetImpl());
}

QorBaseUnknown_var QorEVynUpdateForVynAnnotationSet::AnnotationSetOf(QorBaseUnknown* iNode) {
  if (!iNode) return QorBaseUnknown_var();
  // Sets and layouts are tested before the general reference case, which would otherwise search
  // their fathers instead of answering for the node itself.
  if (IsAnnotationSet(iNode)) return QorBaseUnknown_var(iNode->GetImpl());
  if (IsLayout(iNode)) return AnnotationSetOfLayout(iNode);

  if (QorIPLMNavReference_var reference{iNode}) {
    QorListPtrQorIPLMNavInstance instances;
    HRESULT hr = reference->ListNavInstances(instances);
    QorBaseUnknown_var answer;
    if (!VYN_FAILED_HR(hr, "")) {
      for (QorIPLMNavInstance* instance : instances) {
        if (!instance) continue;
        bool decided = false;
        answer = AnnotationSetOfInstance(instance, decided);
        // Fathers that are neither a set nor a layout are passed over, and the search does not
        // climb above them: a capture placed only on a sheet gets null.
        if (decided) break;
      }
    }
    VynReleaseEntries(instances);
    return answer;
  }
  if (QorIPLMNavInstance_var instance{iNode}) {
    bool decided = false;
    return AnnotationSetOfInstance(instance, decided);
  }
  return QorBaseUnknown_var();
}

// The order of the list is the order of update: instances, then representation instances, then a
// layout's annotation set. Elements that are not update nodes are dropped silently. A failed
// listing empties the list, so that callers never work on half of the children.
HRESULT QorEVynUpdateForVynAnnotationSet::ListChildren(std::vector<QorIVynUpdate_var>& oChildren) {
  oChildren.clear();
  QorBaseUnknown* node = GetImpl();
  if (QorIPLMNavRepReference_var(node)) return S_OK;  // a representation reference has no children
  if (QorIVynPLMReference_var reference{node}) {
    for (int kind : {QorPLMCoreType::Instance, QorPLMCoreType::RepInstance}) {
      QorListValQorBaseUnknown_var listed;
      if (VYN_FAILED_HR(reference->ListChildren(kind, listed), "")) {
        oChildren.clear();
        return E_UNEXPECTED;
      }
      for (const QorBaseUnknown_var& element : listed)
        if (QorIVynUpdate_var child{element}) oChildren.push_back(child);
    }
  }
  if (IsLayout(node)) {
    if (QorIVynUpdate_var annotationSet{AnnotationSetOfLayout(node)}) oChildren.push_back(annotationSet);
  }
  return S_OK;
}

QorIVynUpdate_var QorEVynUpdateForVynAnnotationSet::ReferenceNode(bool& oIsInstance) {
  QorIVynPLMInstance_var instance(GetImpl());
  // The flag is separate from the returned handle so that callers can tell an instance whose
  // reference is no update node from a node that is no instance at all.
  oIsInstance = instance != nullptr;
  return instance ? QorIVynUpdate_var(instance->GetReference()) : QorIVynUpdate_var();
}

QorIVynUpdate_var QorEVynUpdateForVynAnnotationSet::RepReferenceNode(bool& oHasRepReference) {
  oHasRepReference = false;
  QorIPLMNavRepInstance_var instance(GetImpl());
  if (!instance) return QorIVynUpdate_var();
  QorIPLMNavRepReference* representation = nullptr;
  // A failed call or a null representation leaves the flag false, and callers then treat the node
  // as one with children.
  HRESULT hr = instance->GetRepReference(&representation);
  QorIVynUpdate_var node;
  if (SUCCEEDED(hr) && representation) {
    oHasRepReference = true;
    node = QorIVynUpdate_var(representation);
  }
  if (representation) representation->Release();
  return node;
}

// ---- the operations ------------------------------------------------------------------------------

bool QorEVynUpdateForVynAnnotationSet::ComputeNeedsUpdate(bool iKind) {
  bool isInstance = false;
  if (QorIVynUpdate_var reference = ReferenceNode(isInstance)) return reference->NeedsUpdate(iKind);
  bool hasRepReference = false;
  if (QorIVynUpdate_var representation = RepReferenceNode(hasRepReference)) return representation->NeedsUpdate(iKind);
  QorBaseUnknown* node = GetImpl();
  QorIZebUpdateStatusGatherer_var gatherer(node);
  if (gatherer && QorIPLMNavRepReference_var(node)) return gatherer->GetStatus(iKind ? 1 : 0);
  std::vector<QorIVynUpdate_var> children;
  // A failed listing, already logged by ListChildren, counts as not out of date.
  if (FAILED(ListChildren(children))) return false;
  for (const QorIVynUpdate_var& child : children)
    if (child->NeedsUpdate(iKind)) return true;
  return false;
}

bool QorEVynUpdateForVynAnnotationSet::NeedsUpdate(bool iKind) {
  // After InvalidateUpdateStatus the cached flag is true and the recompute flag false, so this
  // returns true without asking anything below.
  if (Cached(iKind) && !Recompute(iKind)) return true;
  Recompute(iKind) = false;
  const bool answer = ComputeNeedsUpdate(iKind);
  Cached(iKind) = answer;
  return answer;
}

HRESULT QorEVynUpdateForVynAnnotationSet::InvalidateUpdateStatus() {
  m_needsUpdateFalse = m_needsUpdateTrue = true;
  // A recompute flag left true would make the next NeedsUpdate discard the mark just set.
  m_recomputeFalse = m_recomputeTrue = false;

  bool isInstance = false;
  QorIVynUpdate_var reference = ReferenceNode(isInstance);
  if (isInstance) return reference ? reference->InvalidateUpdateStatus() : S_OK;
  bool hasRepReference = false;
  if (QorIVynUpdate_var representation = RepReferenceNode(hasRepReference))
    return representation->InvalidateUpdateStatus();

  std::vector<QorIVynUpdate_var> children;
  if (VYN_FAILED_HR(ListChildren(children), "")) return E_UNEXPECTED;
  HRESULT result = S_OK;
  for (const QorIVynUpdate_var& child : children) {
    HRESULT hr = child->InvalidateUpdateStatus();
    // The remaining children are still marked after a failure; the last failure is the one
    // returned.
    if (FAILED(hr)) result = hr;
  }
  QorBaseUnknown* node = GetImpl();
  QorIZebUpdateStatusGatherer_var gatherer(node);
  // Replaces no child's failure, since a representation reference lists no children.
  if (gatherer && QorIPLMNavRepReference_var(node)) result = gatherer->SetStatus();
  return result;
}

HRESULT QorEVynUpdateForVynAnnotationSet::SetNotifManager(QorBaseUnknown* iManager) {
  if (QorIVynNotifManager_var manager{iManager}) m_notifManager = QorBaseUnknown_WR(manager->GetImpl());
  return S_OK;
}

HRESULT QorEVynUpdateForVynAnnotationSet::UpdatePass(bool iKind, const QorBaseUnknown_var& iManager) {
  if (!NeedsUpdate(iKind)) return S_OK;
  // Set after the NeedsUpdate test, which clears the flag of its own kind. Without this, a true
  // set by invalidation would never be computed again and Update would use up its passes.
  m_recomputeFalse = m_recomputeTrue = true;

  bool isInstance = false;
  QorIVynUpdate_var reference = ReferenceNode(isInstance);
  if (isInstance) {
    if (!reference) return S_OK;
    // Repeated in every pass because the reference's Update resets its manager. A null manager
    // leaves the reference to look for one itself.
    reference->SetNotifManager(iManager);
    return reference->Update(iKind);
  }
  bool hasRepReference = false;
  QorIVynUpdate_var representation = RepReferenceNode(hasRepReference);
  if (hasRepReference) {
    if (!representation) return S_OK;
    representation->SetNotifManager(iManager);
    return representation->Update(iKind);
  }

  std::vector<QorIVynUpdate_var> children;
  if (VYN_FAILED_HR(ListChildren(children), "")) return E_UNEXPECTED;
  if (!children.empty()) {
    HRESULT result = S_OK;
    for (const QorIVynUpdate_var& child : children) {
      child->SetNotifManager(iManager);
      HRESULT hr = child->Update(iKind);
      if (FAILED(hr)) result = hr;
    }
    return result;
  }

  QorBaseUnknown* node = GetImpl();
  QorIZebUpdateStatusGatherer_var gatherer(node);
  if (!gatherer || !QorIPLMNavRepReference_var(node)) return S_OK;
  const unsigned char kind = iKind ? 1 : 0;
  HRESULT applied = S_OK;
  for (int round = 0; round < kGathererRounds; ++round) {
    gatherer->SetNotifManager(iManager);
    applied = gatherer->ApplyStatus(kind);
    // Ends early only when the application succeeded and the status has cleared. After 4 rounds
    // the last result is returned, which can be S_OK with the status still set.
    if (SUCCEEDED(applied) && !gatherer->GetStatus(kind)) break;
  }
  return applied;
}

HRESULT QorEVynUpdateForVynAnnotationSet::Update(bool iKind) {
  QorBaseUnknown* node = GetImpl();
  const int passes = IsAnnotationSet(node) || IsLayout(node) ? kPassesOfSetsAndLayouts : 1;

  // The manager handed down by a parent, else the one of the node's annotation set, whose session
  // this node then owns.
  QorBaseUnknown_var manager = m_notifManager.Get();
  if (!manager) {
    QorIVynNotifManager_var found(AnnotationSetOf(node));
    if (found) {
      manager = found->GetImpl();
      m_notifManager = QorBaseUnknown_WR(manager);
      m_sessionOwner = true;
      found->BeginNotifSession();
    }
  }

  HRESULT result = S_OK;
  for (int pass = 0; pass < passes; ++pass) {
    result = UpdatePass(iKind, manager);
    // A failed pass does not end the loop. If pass 1 fails to list children and pass 2 succeeds
    // and clears the status, the result is S_OK.
    if (SUCCEEDED(result) && !NeedsUpdate(iKind)) break;
  }

  if (m_sessionOwner) {
    m_sessionOwner = false;
    if (QorIVynNotifManager_var owned{manager}) {
      // Reached after failed passes too, so an opened session is closed again. Dispatching has to
      // come first, as the manager tells nothing once its session has ended.
      owned->DispatchNotifications();
      owned->EndNotifSession();
    }
  }
  // Forgets a manager handed down as well, so a later update started on this node itself finds its
  // own and opens a session.
  m_notifManager.Reset();
  return result;
}
