/*
 * Builds and updates the 3D display tree of an annotation set, which shows either the root tree
 * made by the base adapter or the tree of the session's current layout. BuildRep puts the root in
 * the set's bag and parks the layout, then ApplyVisuMode swaps the two if the session's mode is
 * not 1. The parking bag holds the tree that is not shown, while m_layoutRep and m_appliedVisuMode
 * record what is attached and which arrangement is in place. ModifyRep replays the same steps on
 * notifications, and UnreferenceRep clears this state before the base class releases its own.
 */
#include "visu3d/VYNE3DVisuForAnnotationSet.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynViewConnectSetting.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorIModelEvents.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynLayout.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"

QOR_IMPLEMENT_CLASS(VYNE3DVisuForAnnotationSet, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemVYNAnnotationSet")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForAnnotationSet)

namespace {
// Gives null both for a null rep and for one of another kind, so callers need a single test.
Qor3DBagRep* AsBag(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor3DBagRep") ? static_cast<Qor3DBagRep*>(iRep) : nullptr;
}
}  // namespace

VYNE3DVisuForAnnotationSet::VYNE3DVisuForAnnotationSet() {
  VynVisuTrace(0, "VYNE3DVisuForAnnotationSet::VYNE3DVisuForAnnotationSet");
}

VYNE3DVisuForAnnotationSet::~VYNE3DVisuForAnnotationSet() {
  VynVisuTrace(0, "VYNE3DVisuForAnnotationSet::~VYNE3DVisuForAnnotationSet");
  DropLayoutRep();
}

QorRep* VYNE3DVisuForAnnotationSet::GetAttachedLayoutRep() const { return RepOf(m_layoutRep); }

void VYNE3DVisuForAnnotationSet::DropLayoutRep() { Forget(m_layoutRep); }

// Returns null only when the bag can't be created; after a later failure the caller still gets the
// bag, filled as far as the build came.
QorRep* VYNE3DVisuForAnnotationSet::BuildRep() {
  VynVisuTrace(2, "VYNE3DVisuForAnnotationSet::BuildRep");
  QorVynAnnotationSetBagRep* bag = QorVynAnnotationSetBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  if (VYN_FAILED_HR(PropagateAnnotationSetToCaptures(), "")) return bag;
  if (VYN_FAILED_HR(BuildRootRep(), "")) return bag;
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(m_parking, "") || VYN_NULL(root, "")) return bag;
  bag->AddChild(root);
  ClaimRoot();  // the set's bag holds the root now
  if (VYN_FAILED_HR(AttachLayoutRep(), "")) return bag;
  if (m_layoutRep) {
    QorRep* layout = RepOf(m_layoutRep);
    if (VYN_NULL(layout, "")) return bag;
    m_parking->AddChild(layout);
  }
  VYN_FAILED_HR(ApplyVisuMode(bag), "");
  return bag;
}

// Null instances and those that aren't capture instances are skipped, but the first capture that
// refuses the set ends the loop, leaving later captures without it.
HRESULT VYNE3DVisuForAnnotationSet::PropagateAnnotationSetToCaptures() {
  QorBaseUnknown* set = GetImpl();
  QorIVynViewsContainer_var views(set);
  if (VYN_NULL(views, "NULL handler")) return E_UNEXPECTED;
  const QorBaseUnknown_var setHandle(set);
  for (const QorBaseUnknown_var& instance : views->GetViewInstances()) {
    if (VYN_NULL(instance, "NULL handler")) continue;
    QorIVynCaptureInstance_var captureInstance(instance);
    if (!captureInstance) continue;
    VYNIVisuAccess_var access(captureInstance->GetCapture());
    if (access && VYN_FAILED_HR(access->SetAnnotationSet(setHandle), "")) return E_UNEXPECTED;
  }
  return S_OK;
}

// Expects no layout to be attached yet, so callers drop the old one first. S_OK doesn't imply that
// m_layoutRep is set.
HRESULT VYNE3DVisuForAnnotationSet::AttachLayoutRep() {
  if (VYN_FALSE(!m_layoutRep, "")) return E_UNEXPECTED;
  QorBaseUnknown* set = GetImpl();
  QorIVynAnnotationSetSession_var session(set);
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  // With mode 1 and setting 0 the layout isn't fetched here; ApplyVisuMode attaches it when the
  // mode later leaves 1.
  if (session->GetVisuMode() == 1 && GetViewConnectSetting() == 0) return S_OK;
  VYNI3DVisuLayoutContext_var context(session->GetCurrentLayout());
  if (!context) return S_OK;
  const QorBaseUnknown_var setHandle(set);
  if (VYN_FAILED_HR(context->SetAnnotationSet(setHandle), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(context->SetFather(setHandle), "")) return E_UNEXPECTED;
  QorIModelEvents_var events(set);
  if (VYN_NULL(events, "NULL handler")) return E_UNEXPECTED;
  events->ConnectTo(context->GetImpl());
  QorRep* rep = context->GiveRep();
  if (!rep) rep = context->GetRep();
  if (VYN_NULL(rep, "")) return E_UNEXPECTED;
  m_layoutRep = QorRepWeakRef::Of(rep);
  if (VYN_NULL(m_layoutRep, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNE3DVisuForAnnotationSet::ApplyVisuMode(QorRep* iBag) {
  Qor3DBagRep* bag = AsBag(iBag);
  if (VYN_NULL(bag, "") || VYN_NULL(m_parking, "")) return E_UNEXPECTED;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  const int mode = session->GetVisuMode();
  // Going from 1 to 2 swaps the trees once; a second call with 2 stops here.
  if (mode == m_appliedVisuMode) return S_OK;
  m_appliedVisuMode = mode;
  QorRep* shown = nullptr;
  if (mode != 1) {
    if (QorRep* root = RepOf(m_rootRep)) {
      m_parking->AddChild(root);  // parked first, so it stays alive
      bag->RemoveChild(root);
    }
    if (!m_layoutRep && VYN_FAILED_HR(AttachLayoutRep(), "")) return E_UNEXPECTED;
    shown = RepOf(m_layoutRep);
  } else {
    if (QorRep* layout = RepOf(m_layoutRep)) {
      m_parking->AddChild(layout);
      bag->RemoveChild(layout);
    }
    shown = RepOf(m_rootRep);
  }
  if (shown) {
    // Added to the bag before it leaves the parking, so the shown tree always has a parent during
    // the swap.
    bag->AddChild(shown);
    m_parking->RemoveChild(shown);
  }
  return S_OK;
}

int VYNE3DVisuForAnnotationSet::ModifyRep(const QorNotification& iNotification) {
  VynVisuTrace(3, "VYNE3DVisuForAnnotationSet::ModifyRep");
  QorRep* built = GetRep();
  // Without a tree there is nothing to update; a mode changed meanwhile is read from the session
  // at the next build.
  if (!built) return 0;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  if (iNotification.IsAKindOf("QorDbiModifyCurrentLayout")) {
    if (QorRep* old = RepOf(m_layoutRep)) {
      // The old layout may hang under the bag or the parking, depending on the mode, so it is
      // taken out of both before its reference is dropped.
      if (Qor3DBagRep* bag = AsBag(built)) bag->RemoveChild(old);
      if (m_parking) m_parking->RemoveChild(old);
    }
    DropLayoutRep();
    const HRESULT hr = AttachLayoutRep();
    VYN_FAILED_HR(hr, "");
    if (QorRep* layout = RepOf(m_layoutRep)) {
      if (m_appliedVisuMode != 1) {
        if (Qor3DBagRep* bag = AsBag(built)) bag->AddChild(layout);
      } else if (m_parking) {
        m_parking->AddChild(layout);
      }
    }
    // Does nothing unless the session's mode has also changed since it was last applied.
    if (SUCCEEDED(hr)) VYN_FAILED_HR(ApplyVisuMode(built), "");
    return 1;
  }
  if (iNotification.IsAKindOf("QorDbiModifyVisuMode")) {
    VYN_FAILED_HR(ApplyVisuMode(built), "");
    return 1;
  }
  if (iNotification.IsAKindOf("QorDbiModifyRemoveChild")) return 1;
  if (iNotification.IsAKindOf("QorDbiModifyReroute")) {
    VYNIVisuAccess_var access(GetImpl());
    if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
    // The root occurrence is reset and fetched again before the base class handles the reroute;
    // its answer is ignored and 1 is returned.
    access->ResetRootOccurrence();
    access->GetRootOccurrence();
    if (VYN_NULL(access->GetBackgroundEmbeddedCell(), "")) return E_UNEXPECTED;
    VYNE3DVisuAdapter::ModifyRep(iNotification);
    return 1;
  }
  return VYNE3DVisuAdapter::ModifyRep(iNotification);
}

void VYNE3DVisuForAnnotationSet::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuForAnnotationSet::UnreferenceRep");
  ClearFilters();
  DropLayoutRep();
  // Mode 1 matches what BuildRep sets up first, root in the bag and layout parked. If 2 were kept,
  // the next build in mode 2 would take the swap as done and leave the root shown.
  m_appliedVisuMode = 1;
  VYNE3DVisuAdapter::UnreferenceRep();
}
