/*
 * Controls which support planes a capture displays, while the list itself stays with the core view
 * feature. Adding a plane runs in a fixed order: skip it if already displayed, test it with Admit,
 * store it in the core set, then tell the displays through Announce. Listing, removing and
 * synchronizing go straight to the core set. CoreSet is the common way in, and it remembers the
 * feature through a weak handle.
 */
#include "views/QorEVynDisplayedSupportPlaneSetVynCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSameComponent.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynViewConnectSetting.h"

#include "QorIVynCapture.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynPLMReference.h"
#include "QorIVynSheetMetalSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorZebModelerUndoRedoServices.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "interfaces/QorIVynViewAssocPlane3DBackgroundContextPriv.h"
#include "interfaces/QorIVynViewsContainer.h"

QOR_IMPLEMENT_CLASS(QorEVynDisplayedSupportPlaneSetVynCapture, TypeOfClass_DataExtension,
                    QorIVynDisplayedSupportPlaneSet, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynDisplayedSupportPlaneSet, QorEVynDisplayedSupportPlaneSetVynCapture)

namespace {
/// View types whose captures may show several planes of one view.
bool ShowsSeveralPlanesPerView(int iViewType) {
  // A type that is not listed falls under the stricter rule in Admit: one displayed plane per
  // view.
  switch (iViewType) {
    case VynIsometricView:
    case VynSectionView:
    case VynDetailView:
    case 15:  // a code without view-type text
    case VynAxonometricView:
    case VynDimetricView:
    case VynTrimetricView:
      return true;
    default:
      return false;
  }
}

void Dispatch(QorBaseUnknown* iTarget, const QorNotification& iNotification) {
  QorZebVisuEventsToolbox::DispatchNotification(iTarget, iNotification);
}
}  // namespace

QorEVynDisplayedSupportPlaneSetVynCapture::QorEVynDisplayedSupportPlaneSetVynCapture() = default;
QorEVynDisplayedSupportPlaneSetVynCapture::~QorEVynDisplayedSupportPlaneSetVynCapture() = default;

QorIVynDisplayedSupportPlaneSet_var QorEVynDisplayedSupportPlaneSetVynCapture::CoreSet() {
  // The weak handle gives nothing on the first call or once the feature is gone; the feature is
  // then looked up again through the capture.
  QorBaseUnknown_var feature = m_coreViewFeature.Get();
  if (!feature) {
    QorIVynCoreViewFeatAccess_var access(GetImpl());
    if (!VYN_NULL(access, "NULL handler")) {
      feature = access->GetCoreViewFeature();
      // Stored only after the check, so a failed lookup is not remembered and the next call tries
      // again.
      if (!VYN_NULL(feature, "NULL handler")) m_coreViewFeature = feature->GetImpl();
    }
  }
  QorIVynDisplayedSupportPlaneSet_var set(feature);
  if (VYN_NULL(set, "NULL handler")) return nullptr;
  return set;
}

HRESULT QorEVynDisplayedSupportPlaneSetVynCapture::AddDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) {
  QorIVynDisplayedSupportPlaneSet_var set = CoreSet();
  if (!set) return E_UNEXPECTED;
  // Must come before Admit: the plane is among its own view's planes, so for one-plane-per-view
  // types a plane already displayed would be refused as its own rival.
  if (VynListHolds(set->ListDisplayedSupportPlanes(), iPlane)) return S_OK;
  HRESULT hr = Admit(iPlane);
  if (hr != S_OK) return hr;
  hr = set->AddDisplayedSupportPlane(iPlane);
  // Any answer other than S_OK, even another success code, is returned as it is and nothing is
  // announced.
  if (hr != S_OK) return hr;
  return Announce(iPlane);
}

// The plane is already in the core set when this runs, so E_UNEXPECTED from here means that some
// displays were not told, not that the plane was refused.
HRESULT QorEVynDisplayedSupportPlaneSetVynCapture::Announce(const QorBaseUnknown_var& iPlane) {
  QorBaseUnknown* capture = GetImpl();
  QorIVynPLMReference_var reference(capture);
  if (VYN_NULL(reference, "NULL handler")) return E_UNEXPECTED;
  // The setting governs the visualisation notifications to the capture and the fathers. With 0
  // they still get their modification events, but no add notifications.
  const bool connect = GetViewConnectSetting() != 0;
  if (connect) Dispatch(capture, QorDbiModifyAddDisplayedSupportPlane(capture, iPlane));
  QorZebModelerUndoRedoServices::DispatchZebModificationEvent(capture);
  QorListValQorBaseUnknown_var instances;
  if (VYN_FAILED_HR(reference->ListInstances(instances), "")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& element : instances) {
    QorIVynPLMInstance_var instance(element);
    if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var father = instance->GetFather();
    if (VYN_NULL(father, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown* fatherComponent = father->GetImpl();
    // The father is told twice: first that the plane is a new child of its own, then that the
    // capture displays one more plane. Each notification is followed by its own modification
    // event.
    if (connect) Dispatch(fatherComponent, QorDbiModifyAddChild(fatherComponent, iPlane));
    QorZebModelerUndoRedoServices::DispatchZebModificationEvent(fatherComponent);
    if (connect) Dispatch(fatherComponent, QorDbiModifyAddDisplayedSupportPlane(capture, iPlane));
    QorZebModelerUndoRedoServices::DispatchZebModificationEvent(fatherComponent);
    // The 3D background of the instance shows the plane whatever the setting says.
    QorIVynViewAssocPlane3DBackgroundContextPriv_var context(instance);
    // Having no background context, or no background, is an ordinary case: the instance is passed
    // over without a report and the loop goes on.
    if (!context) continue;
    QorBaseUnknown_var background = context->GetVisuBackground(0);
    if (!background) continue;
    QorBaseUnknown* backgroundComponent = background->GetImpl();
    Dispatch(backgroundComponent, QorDbiModifyAddChild(backgroundComponent, iPlane));
    QorZebModelerUndoRedoServices::DispatchZebModificationEvent(backgroundComponent);
  }
  return S_OK;
}

// Decides in three steps: the plane must belong to a view of the capture, a sheet metal plane must
// fit the product display flag, and most view types accept one plane per view. A refusal is a
// plain E_FAIL without a report; E_UNEXPECTED is kept for failed checks.
HRESULT QorEVynDisplayedSupportPlaneSetVynCapture::Admit(const QorBaseUnknown_var& iPlane) {
  QorIZebSupportPlane_var plane(iPlane);
  if (VYN_NULL(plane, "NULL handler")) return E_UNEXPECTED;
  QorIVynViewsContainer_var container(GetImpl());
  if (VYN_NULL(container, "NULL handler")) return E_UNEXPECTED;
  // The planes of the views that hold this one: a view shows at most one of them.
  bool held = false;
  QorListValQorBaseUnknown_var siblings;
  for (const QorBaseUnknown_var& view : container->GetViews()) {
    QorIZebSupportPlaneManager_var manager(view);
    if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
    QorListValQorBaseUnknown_var planes;
    if (VYN_FAILED_HR(manager->ListSupportPlanes(planes), "")) return E_UNEXPECTED;
    if (!VynListHolds(planes, iPlane)) continue;
    held = true;
    // A plane held by several views brings in the planes of each of them, so a displayed plane
    // from any of those views can block it.
    siblings.Append(planes);
  }
  if (!held) return E_FAIL;
  QorIVynCapture_var capture(GetImpl());
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  const int viewType = capture->GetViewType();
  // Planes without the sheet metal interface skip this test.
  if (QorIVynSheetMetalSupportPlane_var sheetMetal{iPlane}) {
    bool flag = true;
    if (VYN_FAILED_HR(capture->GetProductDisplay(flag), "")) return E_UNEXPECTED;
    int kind = 0;
    if (VYN_FAILED_HR(sheetMetal->GetPlaneKind(kind), "")) return E_UNEXPECTED;
    // Kind 0 needs the flag set and kind 1 needs it clear: kind 0 with false is refused, kind 1
    // with false passes. Other kinds pass either way.
    if ((kind == 0 && !flag) || (kind == 1 && flag)) return E_FAIL;
  }
  if (ShowsSeveralPlanesPerView(viewType)) return S_OK;
  const QorListValQorBaseUnknown_var displayed = ListDisplayedSupportPlanes();
  // Say view A holds P1 and P2, view B holds P3, and P1 is displayed. Adding P2 gives the siblings
  // P1 and P2, and P1 is found, so E_FAIL; adding P3 gives only P3, so S_OK.
  for (const QorBaseUnknown_var& sibling : siblings)
    if (VynListHolds(displayed, sibling)) return E_FAIL;
  return S_OK;
}

QorListValQorBaseUnknown_var QorEVynDisplayedSupportPlaneSetVynCapture::ListDisplayedSupportPlanes() {
  QorIVynDisplayedSupportPlaneSet_var set = CoreSet();
  // An empty list can therefore mean either that nothing is displayed or that the core set could
  // not be reached.
  if (!set) return QorListValQorBaseUnknown_var();
  return set->ListDisplayedSupportPlanes();
}

HRESULT QorEVynDisplayedSupportPlaneSetVynCapture::RemoveDisplayedSupportPlane(const QorBaseUnknown_var& iPlane) {
  QorIVynDisplayedSupportPlaneSet_var set = CoreSet();
  if (!set) return E_UNEXPECTED;
  return set->RemoveDisplayedSupportPlane(iPlane);
}

HRESULT QorEVynDisplayedSupportPlaneSetVynCapture::SynchronizeDisplayedSupportPlanes() {
  QorIVynDisplayedSupportPlaneSet_var set = CoreSet();
  if (!set) return E_UNEXPECTED;
  return set->SynchronizeDisplayedSupportPlanes();
}
