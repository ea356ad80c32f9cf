// How the annotation set's 3D display follows the model: a general rebuild, an added child, a new
// current capture or layout and a new visualisation mode each redo their part of the tree.
#include "visu3d/QorEAnnotationSet3DGeoVisu.h"
#include "visu3d/QorVynBagEdits.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"
#include "interfaces/QorIVynViewsContainer.h"

#include "QorIModelEvents.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebVersion.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebVisuToolbox.h"

#include <optional>

// Brings an already built scene tree up to date after a model change, without making a new root.
// ModifyRep picks a step by the kind of notification; a step either ends the call with an answer
// or returns nothing, and the call goes on. Bags with stale content are destroyed and filled anew,
// while bags that are merely out of view move between the root and the holding bag and keep their
// content. The steps share the member bag pointers, so a bag must be replaced before the capture's
// filters are put on it.
static QorVynSetting s_oldMBDFiltering("QOR_VYN_OLD_MBD_FILTERING");

using namespace QorVynBagEdits;

namespace {

/// Takes the bag out of the root and the holding bag and destroys it.
template <class T>
void DestroyBag(T*& ioBag, Qor3DBagRep* iRoot, Qor3DBagRep* iHolding) {
  // The extra reference keeps the bag alive while both parents let go of it; without it the
  // removal could free the bag before Destroy is called.
  QorRep* old = ioBag;
  old->AddRef();
  iRoot->RemoveChild(old);
  if (iHolding) iHolding->RemoveChild(old);
  old->Destroy();
  ioBag = nullptr;
}

/// The rep the cell makes for the support plane, added to the bag; false when the cell fails.
bool AddSupportPlaneRep(QorWxnBgndEmbeddedCell* iCell, const QorBaseUnknown_var& iPlane, Qor3DBagRep* iBag) {
  QorRep* rep = nullptr;
  // Success with a null rep is accepted: nothing is added and the answer is still true.
  if (VYN_FAILED_HR(iCell->AddSupportPlane(iPlane, rep), "")) return false;
  if (rep) iBag->AddChild(rep);
  return true;
}

}  // namespace

bool QorEAnnotationSet3DGeoVisu::RebuildSupportPlaneBag(Qor3DBagRep* iRoot, bool& oPlanesFailed) {
  oPlanesFailed = false;
  if (m_supportPlaneBag && m_holdingBag) DestroyBag(m_supportPlaneBag, iRoot, m_holdingBag);
  m_supportPlaneBag = NewChildBag<QorRyxFMB3DBagRep>(iRoot);
  if (VYN_NULL(m_supportPlaneBag, "")) return false;
  // A bag that could not be filled stays under the root and the answer is still true. The flag
  // leaves the choice to the caller: a general rebuild then ends with 1, a capture change with 0.
  if (VYN_FAILED_HR(BuildSupportPlaneReps(m_supportPlaneBag), "")) oPlanesFailed = true;
  return true;
}

// This bag hangs under the product bag, not under the root, so it is taken out there. False means
// there is no product bag or no new bag could be made; a failure while filling is checked but does
// not change the answer.
bool QorEAnnotationSet3DGeoVisu::RebuildSupplementalGeometryBag() {
  if (!m_productBag) return false;
  if (m_supplementalGeometryBag) {
    QorRep* old = m_supplementalGeometryBag;
    old->AddRef();
    m_productBag->RemoveChild(old);
    old->Destroy();
    m_supplementalGeometryBag = nullptr;
  }
  m_supplementalGeometryBag = NewChildBag<Qor3DBagRep>(m_productBag);
  if (VYN_NULL(m_supplementalGeometryBag, "")) return false;
  VYN_FAILED_HR(BuildSupplementalGeometryReps(m_supplementalGeometryBag), "");
  return true;
}

// Answers 1 when the instance was dealt with, even if nothing had to be redone. A 0 does not end
// ModifyRep: it becomes the handled flag, so the platform base gets the notification.
int QorEAnnotationSet3DGeoVisu::OnSupplementalGeometryInstanceAdded(const QorBaseUnknown_var& iChild) {
  if (VYN_NULL(iChild, "")) return 0;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return 0;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  // Without a current capture there is no list to look the instance up in, so the bag is rebuilt
  // at once.
  if (!capture) return RebuildSupplementalGeometryBag() ? 1 : 0;
  bool found = false;
  QorIVynViewsContainer_var views(capture);
  if (!VYN_NULL(views, "NULL handler")) {
    const QorListValQorBaseUnknown_var instances = views->GetViewInstances();
    // The list counts from 1, and the search stops at the first view instance that lists the
    // child.
    for (int v = 1; v <= instances.Size() && !found; ++v) {
      QorIVynSupplementalGeometriesContainer_var container(instances[v]);
      if (VYN_NULL(container, "NULL handler")) continue;
      found = Lists(container->ListSupplementalGeometryInstances(), iChild);
    }
  }
  if (!found) {
    QorIVynSupplementalGeometriesContainer_var own(capture);
    if (VYN_NULL(own, "NULL handler")) return 0;
    found = Lists(own->ListSupplementalGeometryInstances(), iChild);
  }
  // Neither the capture nor its view instances list the child, so the displayed geometry is still
  // right and the bag stays.
  if (!found) return 1;
  return RebuildSupplementalGeometryBag() ? 1 : 0;
}

int QorEAnnotationSet3DGeoVisu::ModifyRep(const QorNotification& iNotification) {
  int handled = 0;
  auto* root = dynamic_cast<Qor3DBagRep*>(GetRep());
  // Comparing meta objects takes the exact class, so a notification derived from QorModify does
  // not trigger a rebuild; the same holds for an added child. The dynamic casts further down do
  // accept derived classes.
  if (iNotification.GetMetaObject() == QorModify::MetaObject()) {
    if (const std::optional<int> end = ModifyOnRebuild(root)) return *end;
    handled = 1;
  } else if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject()) {
    const QorBaseUnknown_var child = static_cast<const QorDbiModifyAddChild&>(iNotification).GetChild();
    if (const std::optional<int> end = ModifyOnChildAdded(child, handled)) return *end;
  }
  if (dynamic_cast<const QorDbiModifyCurrentCapture*>(&iNotification)) {
    if (const std::optional<int> end = ModifyOnCurrentCapture(root)) return *end;
    handled = 1;
  }
  if (dynamic_cast<const QorDbiModifyCurrentLayout*>(&iNotification)) {
    if (const std::optional<int> end = ModifyOnCurrentLayout(root)) return *end;
    handled = 1;
  }
  if (dynamic_cast<const QorDbiModifyVisuMode*>(&iNotification)) return ModifyOnVisuMode(root);
  return handled ? 1 : QorExtIVisu::ModifyRep(iNotification);
}

std::optional<int> QorEAnnotationSet3DGeoVisu::ModifyOnRebuild(Qor3DBagRep* iRoot) {
  if (VYN_NULL(iRoot, "")) return 0;
  bool planesFailed = false;
  if (!RebuildSupportPlaneBag(iRoot, planesFailed)) return 0;
  // Ends as handled although the planes failed; the filters and the supplemental geometry are then
  // left as they were.
  if (planesFailed) return 1;
  if (VYN_NULL(m_productBag, "")) return 0;
  if (VYN_FAILED_HR(ApplyCaptureFilters(iRoot), "")) return 1;
  if (!RebuildSupplementalGeometryBag()) return 0;
  return std::nullopt;
}

std::optional<int> QorEAnnotationSet3DGeoVisu::ModifyOnChildAdded(const QorBaseUnknown_var& iChild, int& ioHandled) {
  if (QorIVynSupplementalGeometryInstance_var(iChild)) {
    if (m_productBag) ioHandled = OnSupplementalGeometryInstanceAdded(iChild);
    return std::nullopt;
  }
  // The flag stays as it was, so without a support-plane bag the notification goes on to the
  // platform base.
  if (!m_supportPlaneBag || !iChild) return std::nullopt;
  QorIVynSupplementalGeometriesContainer_var geometries(iChild);
  // An added child such as a view instance can bring supplemental geometry of its own, which
  // belongs in the product bag, so that bag is redone before the child is tried as a support
  // plane.
  if (geometries && geometries->ListSupplementalGeometryInstances().Size() > 0 && !RebuildSupplementalGeometryBag())
    return 0;
  if (const std::optional<int> end = AddSupportPlaneChild(iChild)) return end;
  ioHandled = 1;
  return std::nullopt;
}

std::optional<int> QorEAnnotationSet3DGeoVisu::AddSupportPlaneChild(const QorBaseUnknown_var& iChild) {
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  if (!capture) {
    if (QorIZebSupportPlane_var(iChild) && m_backgroundCell &&
        !AddSupportPlaneRep(m_backgroundCell, iChild, m_supportPlaneBag))
      return 0;
    return std::nullopt;
  }
  // A capture that does not tell its version counts as version 2 and so takes the list of
  // displayed support planes. Version 1, or the old filtering setting, leads to the view instances
  // instead.
  int version = 2;
  if (QorIZebVersion_var versioned{capture}) versioned->GetVersion(version);
  if (version > 1 && !s_oldMBDFiltering.IsOn()) {
    QorIVynDisplayedSupportPlaneSet_var displayed(capture);
    if (VYN_NULL(displayed, "NULL handler")) return E_UNEXPECTED;
    // A plane the capture does not display gets no rep, yet the notification still counts as
    // handled.
    if (!Lists(displayed->ListDisplayedSupportPlanes(), iChild)) return std::nullopt;
    if (VYN_NULL(QorIModelEvents_var(GetImpl()), "NULL handler")) return E_UNEXPECTED;
    if (m_backgroundCell && !AddSupportPlaneRep(m_backgroundCell, iChild, m_supportPlaneBag)) return 0;
    return std::nullopt;
  }
  QorIVynViewsContainer_var views(capture);
  if (VYN_NULL(views, "NULL handler")) return 0;
  if (Lists(views->GetViewInstances(), iChild) &&
      VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(iChild, m_supportPlaneBag, false), ""))
    return 0;
  return std::nullopt;
}

std::optional<int> QorEAnnotationSet3DGeoVisu::ModifyOnCurrentCapture(Qor3DBagRep* iRoot) {
  if (VYN_NULL(iRoot, "")) return 0;
  // The mode is not read here: the layout is put aside and the product brought back in every mode.
  if (m_layoutBag && m_holdingBag) Move(m_layoutBag, iRoot, m_holdingBag);
  if (m_productBag && m_holdingBag) {
    Move(m_productBag, m_holdingBag, iRoot);
    if (!RebuildSupplementalGeometryBag()) return 0;
  }
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture = session->GetCurrentCapture();
  // For view type 20 the context rep leaves the product bag but its pointer is kept, so a later
  // capture of another type puts the same rep back. The Contains test below stops a second copy
  // when two such captures follow each other.
  if (capture && capture->GetViewType() == 20) {
    if (m_productContextRep && m_productBag) m_productBag->RemoveChild(m_productContextRep);
  } else if (m_productContextRep) {
    if (m_productBag && !m_productBag->Contains(m_productContextRep)) m_productBag->AddChild(m_productContextRep);
  } else if (VYN_FAILED_HR(MakeProductContextRep(), "")) {
    return 0;
  }
  bool planesFailed = false;
  if (!RebuildSupportPlaneBag(iRoot, planesFailed) || VYN_FALSE(!planesFailed, "")) return 0;
  // The new capture's filters, on the product bag and the new support-plane bag.
  if (m_productBag && VYN_FAILED_HR(ApplyCaptureFilters(iRoot), "")) return 1;
  return std::nullopt;
}

std::optional<int> QorEAnnotationSet3DGeoVisu::ModifyOnCurrentLayout(Qor3DBagRep* iRoot) {
  if (VYN_NULL(iRoot, "")) return 0;
  Move(m_supportPlaneBag, iRoot, m_holdingBag);
  Move(m_productBag, iRoot, m_holdingBag);
  // The old layout bag may be under the root or in the holding bag, depending on what was shown
  // last; DestroyBag takes it out of both.
  if (m_layoutBag) DestroyBag(m_layoutBag, iRoot, m_holdingBag);
  m_layoutBag = NewChildBag<Qor3DBagRep>(iRoot);
  if (VYN_NULL(m_layoutBag, "")) return 0;
  if (VYN_FAILED_HR(BuildCurrentLayoutRep(m_layoutBag), "")) return 0;
  return std::nullopt;
}

int QorEAnnotationSet3DGeoVisu::ModifyOnVisuMode(Qor3DBagRep* iRoot) {
  if (VYN_NULL(iRoot, "")) return 0;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  // Mode 1 is the 3D side; every other value shows the layout.
  if (session->GetVisuMode() == 1) {
    Move(m_supportPlaneBag, m_holdingBag, iRoot);
    Move(m_productBag, m_holdingBag, iRoot);
    Move(m_layoutBag, iRoot, m_holdingBag);
    return 1;
  }
  // The layout is built the first time it is asked for and afterwards fetched from the holding
  // bag. If the build fails, the return comes before the 3D side is put aside, so that side stays
  // under the root.
  if (!m_layoutBag) {
    m_layoutBag = NewChildBag<Qor3DBagRep>(iRoot);
    if (VYN_NULL(m_layoutBag, "")) return 0;
    if (VYN_FAILED_HR(BuildCurrentLayoutRep(m_layoutBag), "")) return 0;
  } else {
    Move(m_layoutBag, m_holdingBag, iRoot);
  }
  Move(m_supportPlaneBag, iRoot, m_holdingBag);
  Move(m_productBag, iRoot, m_holdingBag);
  return 1;
}
