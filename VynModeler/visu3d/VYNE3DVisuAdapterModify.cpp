// The modification dispatch of the 3D visualisation adapter: the modification table says what a
// modification asks for; the handlers here rebuild the branch concerned and refresh the filters.
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynViewConnectSetting.h"
#include "frame/QorVynVisuTraces.h"

#include "QorIAlias.h"
#include "QorIMBDViewInstance.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorModify.h"
#include "QorPathElement.h"
#include "QorSysBftier.h"
#include "QorZebFilterToolbox.h"
#include "QorZebModifications.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr auto AsBag = &QorVynDisplayTree::AsBag;
// Turns the platform's integer answer into a bool, so that the tests below read as conditions.
bool KindOf(const QorNotification& iNotification, const char* iClass) { return iNotification.IsAKindOf(iClass) != 0; }

QorBaseUnknown_var ChildOf(const QorNotification& iNotification) {
  // A notification that is no pair has no child. The null returned here is what the callers'
  // handler checks catch, and the cast below relies on this test.
  if (!KindOf(iNotification, "QorModifyPair")) return QorBaseUnknown_var();
  return static_cast<const QorModifyPair&>(iNotification).GetSecond();
}

/// The display name of an object for the traces; empty when it has none.
std::string AliasOf(QorBaseUnknown* iObject) {
  QorIAlias_var alias(iObject);
  return alias ? alias->GetAlias().str() : std::string();
}
}  // namespace

// Builds the three filters first and puts them on the bags afterwards, so the bags get the new
// content. Without filter access the second step still runs and takes off what was applied before.
HRESULT VYNE3DVisuAdapter::RebuildCaptureFilters() {
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (access) {
    access->BuildProductFilter();
    access->BuildDisplayedElementsFilter();
    access->BuildPlaneObjectsFilter();
  }
  if (FAILED(ReapplySupportPlaneFilters()) || FAILED(ReapplyProductFilters())) return E_UNEXPECTED;
  return S_OK;
}

// Answers 1 when the modification was dealt with here and 0 when it was not. The steps run from
// special to general, and the platform is asked last.
int VYNE3DVisuAdapter::ModifyRep(const QorNotification& iNotification) {
  // 1. Nothing is shown before the first build.
  if (!GetRep() && !RepOf(m_rootRep)) return 0;
  VYNIFilterAccess_var access(GetCurrentCapture());
  // The level is tested here, before the trace text with its three name lookups is put together.
  if (VynVisuTracesAbove(3)) TraceModification(iNotification);
  // 2. The three modifications answered on a road of their own.
  switch (QorVynModificationTable::FirstOf(iNotification)) {
    case QorVynModificationTable::First::ChildAdded:
      // The product filter is built before the child is handled, because handling it may refresh
      // the display, which should then see the new filter.
      if (access && IsProductFilterAffected(iNotification)) access->BuildProductFilter();
      // Only S_OK ends the dispatch. S_FALSE, for a kind of child not handled there, and a failure
      // both lead on to the steps below.
      if (OnChildAdded(iNotification) == S_OK) return 1;
      break;  // a child this display does not show goes on as any other modification
    case QorVynModificationTable::First::DisplayedSupportPlaneAdded:
      return OnDisplayedSupportPlaneAdded(iNotification);
    case QorVynModificationTable::First::CurrentCaptureChanged:
      // The answer is 1 either way; a failure only skips the refresh, so that the display is not
      // redrawn with half-built filters.
      if (FAILED(RebuildCaptureFilters())) return 1;
      RefreshRep();
      return 1;
    case QorVynModificationTable::First::None:
      break;
  }
  // 3. The capture's product and displayed-elements filters are built again for every other one.
  if (access) {
    access->BuildProductFilter();
    access->BuildDisplayedElementsFilter();
  }
  // 4. The works of the table, in its order; a failed work ends the dispatch.
  const std::vector<QorVynModificationTable::Work> works = QorVynModificationTable::WorksFor(iNotification);
  for (const QorVynModificationTable::Work work : works) {
    int answer = 1;
    if (!DoModificationWork(work, answer)) return answer;
  }
  if (!works.empty()) return 1;
  // 5. What no row names goes to the platform.
  const int answer = QorExtIVisu::ModifyRep(iNotification);
  // Leaves a trace when neither the table nor the platform took the modification.
  if (answer == 0) QorSysBftier(666, "VYNE3DVisuAdapter::ModifyRep");
  return answer;
}

void VYNE3DVisuAdapter::TraceModification(const QorNotification& iNotification) {
  VYNIFilterAccess_var access(GetCurrentCapture());
  const QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  const std::string text = std::string("VYNE3DVisuAdapter::ModifyRep ") + AliasOf(GetImpl()) + " Cap " +
                           AliasOf(access ? access->GetImpl() : nullptr) + " Obj " + AliasOf(object) + " Notif " +
                           iNotification.IsA();
  QorSysBftier(999, text.c_str());
}

// Updates the support plane filters when a plane was added to the list of the current capture. A
// notification about another capture, or about a child that is no support plane, is answered with
// 1 and changes nothing.
int VYNE3DVisuAdapter::OnDisplayedSupportPlaneAdded(const QorNotification& iNotification) {
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return 1;
  const QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  QorIZebSupportPlane_var plane(ChildOf(iNotification));
  if (VYN_NULL(object, "NULL handler")) return 0;
  // Another interface of the object behind the filter access, so the list read is that of the
  // current capture.
  QorIVynDisplayedSupportPlaneSet_var displayed(access);
  if (!displayed || !plane || !VynSameComponent(object, GetCurrentCapture())) return 1;
  bool listed = false;
  for (const QorBaseUnknown_var& shown : displayed->ListDisplayedSupportPlanes())
    if (VynSameComponent(shown, plane)) listed = true;
  // The notification alone is not enough: the filters are built again only if the capture really
  // lists the plane now.
  if (listed) {
    access->BuildDisplayedElementsFilter();
    access->BuildPlaneObjectsFilter();
    if (VYN_FAILED_HR(ReapplySupportPlaneFilters(), "")) return E_UNEXPECTED;
  }
  return 1;
}

// Returning false ends the dispatch with oAnswer, and returning true lets the next work run. A
// refresh that fails therefore ends it while the answer stays at 1.
bool VYNE3DVisuAdapter::DoModificationWork(QorVynModificationTable::Work iWork, int& oAnswer) {
  using Work = QorVynModificationTable::Work;
  oAnswer = 1;
  switch (iWork) {
    case Work::Refresh:
      return !VYN_FAILED_HR(RefreshRep(), "");
    case Work::RebuildFiltersAndRefresh:
      // If the filters cannot be rebuilt, the refresh is not attempted and the work counts as
      // failed.
      return !VYN_FAILED_HR(FAILED(RebuildCaptureFilters()) ? E_UNEXPECTED : RefreshRep(), "");
    case Work::RebuildProductFilterAndRefresh:
      if (VYNIFilterAccess_var again{GetCurrentCapture()}) again->BuildProductFilter();
      return !VYN_FAILED_HR(RefreshRep(), "");
    case Work::RebuildSupportPlanes:
      // Without a root bag there is nothing to hang the planes under. This is one of the places
      // that change the answer from 1, here to 0.
      if (VYN_NULL(AsBag(RepOf(m_rootRep)), "")) {
        oAnswer = 0;
        return false;
      }
      return !VYN_FAILED_HR(RebuildSupportPlanesAndRefresh(), "");
    case Work::Reroute:
      return Reroute(oAnswer);
    case Work::Acknowledge:
      // Does no work, but its place in the list keeps the list from being empty, so ModifyRep
      // answers 1 and does not pass the modification to the platform.
      return true;
    case Work::GhostMode:
      // An existing ghost bag takes the new mode as it stands; otherwise the bag is built first.
      if (RepOf(m_tree.ghostBag))
        ApplyGhostMode();
      else
        BuildGhostBag();
      // Ends the dispatch with the answer 1, so works listed after this one are not run.
      return false;
  }
  return true;
}

HRESULT VYNE3DVisuAdapter::RebuildSupportPlanesAndRefresh() {
  // The old branch is released before the new one is built, so that the two do not stand in the
  // tree together.
  ReleaseSupportPlaneRep();
  if (FAILED(BuildSupportPlaneRep())) return E_UNEXPECTED;
  return RefreshRep();
}

bool VYNE3DVisuAdapter::Reroute(int& oAnswer) {
  VynVisuTrace(3, "QorDbiModifyReroute");
  // Without a product branch there is nothing to attach again, and the work comes down to the
  // refresh.
  if (m_tree.annotatedProductRep) {
    QorRep* product = RepOf(m_tree.annotatedProductRep);
    if (VYN_NULL(product, "")) {
      oAnswer = E_UNEXPECTED;
      return false;
    }
    // The product bag itself stays in the tree: its children are removed, the old context is
    // released, and a new one is attached to the same bag.
    AsBag(product)->RemoveAllChildren();
    ReleaseContextRep();
    AttachContextRep(product);
  }
  oAnswer = 1;
  return !VYN_FAILED_HR(RefreshRep(), "");
}

// Decides whether an added child calls for a new product filter. The tests go from the kind of
// child to the place where it was added, and the displayed state of a plane is asked for last.
bool VYNE3DVisuAdapter::IsProductFilterAffected(const QorNotification& iNotification) {
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access || !KindOf(iNotification, "QorDbiModifyAddChild")) return false;
  const QorBaseUnknown_var child = ChildOf(iNotification);
  if (VYN_NULL(child, "NULL handler")) return false;
  const bool plane = QorIZebSupportPlane_var(child) ? true : false;
  const bool mbdInstance = QorIMBDViewInstance_var(child) ? true : false;
  QorIAnn3DPosition_var positioned(child);
  const bool callout = QorIAnnCallout_var(child) ? true : false;
  // A child that is none of the four kinds counts as affecting the filter, wherever it was added.
  if (!plane && !mbdInstance && !positioned && !callout) return true;
  const QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  if (VYN_NULL(object, "NULL handler")) return false;
  // A child added to some other capture does not concern this one. An object that is no capture at
  // all passes this test.
  if (QorIVynCapture_var(object) && !VynSameComponent(object, GetCurrentCapture())) return false;
  if (QorIVynAnnotationSet_var(object)) return false;
  if (callout || mbdInstance) return false;
  if (plane) return true;
  // A positioned annotation changes the product filter when its support plane is displayed.
  QorBaseUnknown_var supportPlane;
  // The handler is set here: at least one of the four kinds matched above, and the other three
  // have returned by now.
  positioned->GetSupportPlane(supportPlane);
  if (VYN_NULL(supportPlane, "NULL handler")) return false;
  return IsElementDisplayed(supportPlane, QorBaseUnknown_var());
}

// The first matching branch wins, so the order counts: a child that is both a callout and
// positioned is treated as a callout. Failures of the handlers all come back as E_UNEXPECTED.
HRESULT VYNE3DVisuAdapter::OnChildAdded(const QorNotification& iNotification) {
  if (!KindOf(iNotification, "QorDbiModifyAddChild")) return E_FAIL;
  const QorBaseUnknown_var child = ChildOf(iNotification);
  if (VYN_NULL(child, "NULL handler")) return E_UNEXPECTED;
  const QorBaseUnknown_var object = QorModify::GetObject(iNotification);
  HRESULT hr = S_OK;
  if (QorIVynSupplementalGeometryInstance_var(child)) {
    hr = OnSupplementalGeometryInstanceAdded(child, object);
    // The captures are told only after this display has handled the child itself; the support
    // plane and annotation branches keep the same order.
    if (SUCCEEDED(hr)) hr = ForwardAddChildToCaptures(iNotification);
  } else if (QorIVynCaptureInstance_var(child)) {
    hr = OnCaptureInstanceAdded(child);
  } else if (QorIMBDViewInstance_var(child)) {
    hr = OnMBDViewInstanceAdded(child);
  } else if (QorIZebSupportPlane_var(child)) {
    hr = OnSupportPlaneAdded(child, object);
    if (SUCCEEDED(hr)) hr = ForwardAddChildToCaptures(iNotification);
  } else if (QorIAnnCallout_var(child)) {
    // Rebuilds the annotations bag alone, and only with a current capture that has filters. The
    // captures are told in either case.
    if (VYNIFilterAccess_var(GetCurrentCapture())) {
      ReleaseViewAnnotationsRep();
      BuildViewAnnotationsRep();
    }
    hr = ForwardAddChildToCaptures(iNotification);
  } else if (QorIAnn3DPosition_var(child)) {
    hr = OnAnnotationPositionAdded(child, object);
    if (SUCCEEDED(hr)) hr = ForwardAddChildToCaptures(iNotification);
  } else {
    // Tells ModifyRep that this kind of child is not handled here, so that the general steps take
    // over.
    return S_FALSE;
  }
  if (VYN_FAILED_HR(hr, "")) return E_UNEXPECTED;
  return S_OK;
}

// Adds one path to the plane objects filter instead of building the filter again. The annotation
// must have been added under its own support plane; otherwise the method succeeds without doing
// anything.
HRESULT VYNE3DVisuAdapter::OnAnnotationPositionAdded(const QorBaseUnknown_var& iChild,
                                                     const QorBaseUnknown_var& iObject) {
  const QorBaseUnknown_var capture = GetCurrentCapture();
  VYNIFilterAccess_var access(capture);
  QorIAnn3DPosition_var positioned(iChild);
  if (!access || !positioned) return S_OK;
  QorBaseUnknown_var plane;
  positioned->GetSupportPlane(plane);
  // Only an annotation added under its own support plane is an object on that plane.
  if (!plane || !VynSameComponent(iObject, plane)) return S_OK;
  // A plane that is not displayed rules the annotation out, except in the display of an annotation
  // set, which takes it anyway.
  if (!IsElementDisplayed(plane, QorBaseUnknown_var()) && !QorIVynAnnotationSet_var(GetImpl())) return S_OK;
  QorVisAnnotation* filter = access->GetPlaneObjectsFilter();
  if (VYN_NULL(filter, "")) return E_UNEXPECTED;
  QorPathElement path;
  // The path runs from the outside in: capture, the plane's PLM reference if it has one, plane,
  // annotation. For a plane without a reference it has 3 elements, otherwise 4.
  path.AddChildElement(QorBaseUnknown_var(access->GetImpl()));
  if (const QorBaseUnknown_var reference = GetPLMReference(plane)) path.AddChildElement(reference);
  path.AddChildElement(plane);
  path.AddChildElement(iChild);
  QorZebFilterToolbox::AddPathToVisFilter(filter, &path, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1);
  if (VYN_FAILED_HR(RefreshRep(), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::OnCaptureInstanceAdded(const QorBaseUnknown_var& iChild) {
  QorIVynCaptureInstance_var instance(iChild);
  QorIVynCapture_var capture = instance ? instance->GetCapture() : QorIVynCapture_var();
  // Nothing to link when the instance has no capture, or when the capture is the very object this
  // display belongs to.
  if (!capture || capture->GetImpl() == GetImpl()) return S_OK;
  VYNIVisuAccess_var access(capture);
  // Gives the capture this annotation set only if it has none yet; a set already recorded is not
  // replaced.
  if (access && QorIVynAnnotationSet_var(GetImpl()) && !access->GetAnnotationSet())
    access->SetAnnotationSet(QorBaseUnknown_var(GetImpl()));
  return S_OK;
}

// Refills the support plane bag without replacing it. The filters are built after the content and
// put on the bag last.
HRESULT VYNE3DVisuAdapter::OnMBDViewInstanceAdded(const QorBaseUnknown_var&) {
  ClearSupportPlaneBag();
  if (FAILED(BuildSupportPlaneContent())) return E_UNEXPECTED;
  if (VYNIFilterAccess_var access{GetCurrentCapture()}) {
    access->BuildDisplayedElementsFilter();
    access->BuildPlaneObjectsFilter();
  }
  if (FAILED(ReapplySupportPlaneFilters())) return E_UNEXPECTED;
  return S_OK;
}

// The setting chooses between two ways: below 1 the existing bag is refilled, from 1 up the branch
// is released, built again and refreshed.
HRESULT VYNE3DVisuAdapter::OnSupplementalGeometryInstanceAdded(const QorBaseUnknown_var& iChild,
                                                               const QorBaseUnknown_var&) {
  if (GetViewConnectSetting() < 1) return OnMBDViewInstanceAdded(iChild);
  ReleaseSupportPlaneRep();
  if (FAILED(BuildSupportPlaneRep())) return E_UNEXPECTED;
  // The filters have to be ready before the refresh that follows.
  if (VYNIFilterAccess_var access{GetCurrentCapture()}) {
    access->BuildDisplayedElementsFilter();
    access->BuildPlaneObjectsFilter();
  }
  if (FAILED(RefreshRep())) return E_UNEXPECTED;
  return S_OK;
}

// Below 1 an added plane changes nothing in the tree and still counts as handled.
HRESULT VYNE3DVisuAdapter::OnSupportPlaneAdded(const QorBaseUnknown_var&, const QorBaseUnknown_var&) {
  if (GetViewConnectSetting() < 1) return S_OK;
  ReleaseSupportPlaneRep();
  if (FAILED(BuildSupportPlaneRep()) || FAILED(RefreshRep())) return E_UNEXPECTED;
  return S_OK;
}

// Passes an added child on from the annotation set to the layout displays of its captures. It
// succeeds without doing anything when the setting is below 1, when this display's object is no
// annotation set, or when no layout is current.
HRESULT VYNE3DVisuAdapter::ForwardAddChildToCaptures(const QorNotification& iNotification) {
  if (GetViewConnectSetting() < 1) return S_OK;
  QorIVynAnnotationSet_var set(GetImpl());
  if (!set) return S_OK;
  if (!KindOf(iNotification, "QorDbiModifyAddChild")) return E_FAIL;
  const QorBaseUnknown_var child = ChildOf(iNotification);
  if (VYN_NULL(child, "NULL handler")) return E_UNEXPECTED;
  // A capture instance concerns the annotation set itself and is not passed on.
  if (QorIVynCaptureInstance_var(child)) return S_OK;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (VYN_NULL(session, "NULL handler")) return E_UNEXPECTED;
  if (!session->GetCurrentLayout()) return S_OK;
  // Each capture's layout context once: the current capture is told only when it is not one of the
  // set's captures, which have been told already.
  std::vector<QorBaseUnknown*> told;
  for (const QorBaseUnknown_var& capture : set->GetCaptures()) {
    if (!capture) continue;
    if (VYNI3DVisuLayoutContext_var context{capture}) {
      context->ModifyRep(iNotification);
      // Noted only when the capture has a layout context and was really told. The plain pointers
      // serve for comparison within this call.
      told.push_back(capture->GetImpl());
    }
  }
  const QorBaseUnknown_var current = GetCurrentCapture();
  // With captures A and B in the set and B current, B is found in the list and not told again; a
  // current capture C from outside the set is told here.
  if (QorIVynCapture_var(current) && std::find(told.begin(), told.end(), current->GetImpl()) == told.end()) {
    if (VYNI3DVisuLayoutContext_var context{current}) context->ModifyRep(iNotification);
  }
  return S_OK;
}
