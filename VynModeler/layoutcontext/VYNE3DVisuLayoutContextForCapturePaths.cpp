// Rep paths of what is picked inside a capture's layout picture, the filters applied again, and the
// platform's release of the picture.
#include "layoutcontext/VYNE3DVisuLayoutContextForCapture.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/VYNIVisuAccess.h"

#include "QorCaptureFrameStandIns.h"
#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynSheet.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "VYNIFilterAccess.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Only asks whether the interface is there: the reference QueryInterface hands out is released at
// once. A null object answers false.
bool Answers(QorBaseUnknown* iObject, const IID& iIID) {
  void* answer = nullptr;
  if (!iObject || FAILED(iObject->QueryInterface(iIID, &answer)) || !answer) return false;
  static_cast<QorBaseUnknown*>(answer)->Release();
  return true;
}

/// 1-based place of a component in a path, 0 when it is not there.
int PlaceOf(const QorPathElement& iPath, QorBaseUnknown* iComponent) {
  // Elements are compared through their implementation, so the place is found whichever interface
  // the path holds.
  for (int i = 1; i <= iPath.GetSize(); ++i)
    if (iPath.GetElement(i) && iPath.GetElement(i)->GetImpl() == iComponent) return i;
  return 0;
}

/// The picked element inside a capture: from the leaf up, the first element of the first kind the
/// path holds, and the part of the path from it down to the leaf (null when none).
std::unique_ptr<QorPathElement> FindPickedInCapture(const QorPathElement& iPath, QorBaseUnknown_var& oElement) {
  // Emptied first, so that a path without a recognised element leaves no earlier value behind.
  oElement = QorBaseUnknown_var();
  // The order of the kinds outranks the depth: each kind is looked for in the whole path before
  // the next is tried. In a path with a geometry instance and, below it, a support plane, the
  // instance is found although the plane is nearer the leaf.
  for (const IID* kind : {&IID_QorIPLMNavOccurrence, &IID_QorIMBDViewInstance, &IID_QorIVynSupplementalGeometryInstance,
                          &IID_QorIZebSupportPlane, &IID_QorIVynSectionDressUp, &IID_QorIAnnViewText,
                          &IID_QorIAnnCallout, &IID_QorIVynAnnotationSet}) {
    for (int i = iPath.GetSize(); i >= 1; --i) {
      if (!Answers(iPath.GetElement(i), *kind)) continue;
      auto sub = std::make_unique<QorPathElement>();
      // With four elements and a match at the third, the new path holds the third and the fourth.
      // It belongs to the caller through the unique_ptr.
      for (int k = i; k <= iPath.GetSize(); ++k) sub->AddChildElement(iPath.GetElement(k));
      sub->InitToTopElement();
      oElement = QorBaseUnknown_var(iPath.GetElement(i));
      return sub;
    }
  }
  return nullptr;
}

/// The supplemental geometry an instance shows, null when it shows none.
QorBaseUnknown_var GeometryOfInstance(const QorBaseUnknown_var& iInstance) {
  QorIVynPLMInstance_var instance(iInstance);
  if (!instance) return QorBaseUnknown_var();
  // An instance may refer to something else than a supplemental geometry; callers then get null
  // and treat it like an ordinary element.
  QorBaseUnknown_var reference = instance->GetReference();
  return QorIVynSupplementalGeometry_var(reference) ? reference : QorBaseUnknown_var();
}

bool Holds(const QorRepPath& iPath, const QorRep* iRep) {
  for (int i = 1; i <= iPath.GetSize(); ++i)
    if (iPath.GetRep(i) == iRep) return true;
  return false;
}

/// The child of a rep that shows a component, null when none does (or no component is given).
QorRep* ChildShowing(QorRep& iRep, QorBaseUnknown* iComponent) {
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (!iComponent || !manager) return nullptr;
  for (int i = 1; i <= iRep.GetChildCount(); ++i) {
    QorRep* child = iRep.GetChild(i);
    // A rep does not name its object itself, so the visualisation manager is asked, and the
    // components are compared by implementation.
    const QorBaseUnknown_var shown = manager->FindComponentOfRep(child);
    if (shown && shown->GetImpl() == iComponent->GetImpl()) return child;
  }
  return nullptr;
}

}  // namespace

// The flag carries the caller's wish through the shared construction: 1 for a rep path, 0 for the
// look of a highlight. It decides which call of the adapter, the manager or a nested context is
// used at the end.
HRESULT VYNE3DVisuLayoutContextForCapture::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForCapture::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(0, iPath, oRepPath);
}

HRESULT VYNE3DVisuLayoutContextForCapture::AdapterRepPath(int iFlag, const QorPathElement& iPath,
                                                          QorRepPath& ioRepPath) {
  // The adapter starts from this extension's representation (the capture bag): the reps it finds
  // that the path holds already are not added twice.
  QorRepPath adapterPath;
  const HRESULT hr = iFlag == 1 ? VYNE3DVisuAdapter::BuildRepPath(iPath, adapterPath)
                                : VYNE3DVisuAdapter::BuildHighlightLook(iPath, adapterPath);
  // If the path already holds bag, part and root and the adapter finds bag, part, root and one
  // more, only the last is added. Its result is returned as it came, after the reps have been
  // taken over.
  for (int i = 1; i <= adapterPath.GetSize(); ++i)
    if (!Holds(ioRepPath, adapterPath.GetRep(i))) ioRepPath.AddRep(adapterPath.GetRep(i));
  return hr;
}

HRESULT VYNE3DVisuLayoutContextForCapture::ConstructRepPath(int iFlag, const QorPathElement& iPath,
                                                            QorRepPath& oRepPath) {
  VynVisuTrace(4, "VYNE3DVisuLayoutContextForCapture::_ConstructRepPath");
  // Two different states: no weak reference means that nothing was built, E_FAIL; a reference
  // whose rep has died is an unexpected state and is logged.
  if (!m_captureBag) return E_FAIL;
  QorRep* captureBag = RepOf(m_captureBag);
  if (VYN_NULL(captureBag, "")) return E_UNEXPECTED;
  QorBaseUnknown* self = GetImpl();
  // The path given by the capture instance starts below it; it ends at the capture when nothing
  // lies below the capture.
  const int place = PlaceOf(iPath, self);
  oRepPath.AddRep(captureBag);
  // Ends at the capture bag when the capture is the last element: place 1 in a path of size 1. A
  // path from the instance does not hold the capture, so place is 0 and any element at all goes
  // on.
  if (iPath.GetSize() <= place) return S_OK;

  QorBaseUnknown_var picked;
  std::unique_ptr<QorPathElement> sub = FindPickedInCapture(iPath, picked);
  // With no recognised kind, the adapter gets the caller's path unchanged.
  if (!sub) return AdapterRepPath(iFlag, iPath, oRepPath);
  // The capture bag is already in the path when an undisplayed element is refused, and S_FALSE is
  // not a failure code, so callers must compare with S_OK.
  if (!IsElementDisplayed(picked, QorBaseUnknown_var())) return S_FALSE;

  // Texts are shown in the 2D part, so they leave before the 3D part is added to the path.
  if (QorIAnnViewText_var(picked)) return TextRepPath(oRepPath);

  QorRep* part = RepOf(m_3DPartBag);
  if (VYN_NULL(part, "")) return E_UNEXPECTED;
  oRepPath.AddRep(part);
  // The sub-path starts at the capture.
  sub->AddFatherElement(self);
  // The path was given a new first element, so its walking position is set back to the top.
  sub->InitToTopElement();
  // A section dress-up leaves before the root is added: its path goes from the 3D part straight to
  // what the adapter finds.
  if (QorIVynSectionDressUp_var(picked)) return AdapterRepPath(iFlag, *sub, oRepPath);
  // The root is optional: without a reference it is left out, but a reference to a dead rep is an
  // error.
  if (m_rootRep) {
    QorRep* root = RepOf(m_rootRep);
    if (VYN_NULL(root, "")) return E_UNEXPECTED;
    oRepPath.AddRep(root);
  }
  if (QorIMBDViewInstance_var(picked)) {
    if (VYNI3DVisuLayoutContext_var context{picked}) {
      // A view instance with a layout context of its own continues the path itself, below the
      // support planes.
      oRepPath.AddRep(GetSupportPlaneRep());
      return iFlag == 1 ? context->BuildRepPath(*sub, oRepPath) : context->BuildHighlightLook(*sub, oRepPath);
    }
  }
  if (QorIVynSupplementalGeometryInstance_var(picked)) {
    // An instance that shows no supplemental geometry falls through to the adapter.
    if (const QorBaseUnknown_var geometry = GeometryOfInstance(picked))
      return GeometryInstanceRepPath(iFlag, geometry, *sub, oRepPath);
  }
  return AdapterRepPath(iFlag, *sub, oRepPath);
}

// Completes the path to four reps: capture bag, 2D-to-3D rep, content bag and the content's rep.
// The same reps serve for a highlight, so no flag is needed.
HRESULT VYNE3DVisuLayoutContextForCapture::TextRepPath(QorRepPath& ioRepPath) {
  QorRep* mixed = RepOf(m_2DTo3DRep);
  if (VYN_NULL(mixed, "")) return E_UNEXPECTED;
  ioRepPath.AddRep(mixed);
  QorRep* content = Get2DContentRep();
  if (VYN_NULL(content, "")) return E_UNEXPECTED;
  ioRepPath.AddRep(content);
  // The text cannot be told from other content, so exactly one child is required. On failure the
  // reps added so far stay in the path.
  if (VYN_FALSE(content->GetChildCount() == 1, "")) return E_UNEXPECTED;
  QorRep* child = content->GetChild(1);
  if (VYN_NULL(child, "")) return E_UNEXPECTED;
  ioRepPath.AddRep(child);
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::GeometryInstanceRepPath(int iFlag, const QorBaseUnknown_var& iGeometry,
                                                                   QorPathElement& ioSub, QorRepPath& ioRepPath) {
  ioSub.NextChildElement();  // from the capture on to the instance
  QorVisManager* manager = QorVisManager::GetVisManager();
  if (VYN_NULL(manager, "")) return E_UNEXPECTED;
  // Added before the cell is asked, so a geometry that the cell does not show still leaves the
  // path down to the support planes.
  ioRepPath.AddRep(GetSupportPlaneRep());
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (VYN_NULL(cell, "")) return E_UNEXPECTED;
  QorRep* rep = nullptr;
  if (VYN_FAILED_HR(cell->AddSupplementalGeometry(iGeometry->GetImpl(), rep), "")) return E_UNEXPECTED;
  // The cell succeeded but has no rep for this geometry: a plain E_FAIL, without a logged check.
  if (!rep) return E_FAIL;
  ioRepPath.AddRep(rep);
  // The manager goes on below the geometry's rep from the current position of ioSub, which is why
  // the path had to be moved on to the instance first.
  return iFlag == 1 ? manager->BuildRepPath(rep, ioSub, ioRepPath) : manager->BuildHighlightLook(rep, ioSub, ioRepPath);
}

// Checks that the objects the layout is shown in can carry a path. BuildLayoutRepPath returns any
// result other than S_OK unchanged, before it has added a rep.
HRESULT VYNE3DVisuLayoutContextForCapture::CheckLayoutHolders() {
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  if (m_captureBag && QorIVynCaptureInstance_var(GetFatherObject())) {
    VYNI3DVisuLayoutContext_var instanceContext(GetFatherObject());
    if (VYN_NULL(instanceContext, "NULL handler")) return E_UNEXPECTED;
    QorBaseUnknown_var container;
    instanceContext->GetFather(container);
    const bool inSet = QorIVynAnnotationSet_var(container) ? true : false;
    // The instance must be placed in an annotation set or on a sheet. Placed right under a layout,
    // it gives E_FAIL.
    if (!inSet && !QorIVynSheet_var(container)) return E_FAIL;
    if (!inSet && VYN_NULL(VYNI3DVisuLayoutContext_var(container), "NULL handler")) return E_UNEXPECTED;
    if (set && VYN_NULL(QorIVynAnnotationSetSession_var(set), "NULL handler")) return E_UNEXPECTED;
    // The set the layout is shown in: the instance's own set, else the layout's context set.
    QorBaseUnknown_var shownIn = container;
    // Climbs three fathers at most. From a sheet these are the sheet instance, the layout and then
    // the layout's own father. An object without a context or father gives null and ends the
    // climb; a container that is a set needs none.
    for (int step = 0; !inSet && step < 3 && shownIn; ++step) {
      VYNI3DVisuLayoutContext_var context(shownIn);
      QorBaseUnknown_var father;
      if (context) context->GetFather(father);
      shownIn = father;
    }
    // Reaching no set is accepted; only a set that was found without its session interface is an
    // error.
    if (shownIn && (inSet || QorIVynAnnotationSet_var(shownIn)) &&
        VYN_NULL(QorIVynAnnotationSetSession_var(shownIn), "NULL handler"))
      return E_UNEXPECTED;
  } else if (!m_captureBag && set && VYN_NULL(QorIVynAnnotationSetSession_var(set), "NULL handler")) {
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::BuildLayoutRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  // The check also returns codes that must end the call here, so the comparison is with S_OK and
  // not just for failure.
  if (const HRESULT held = CheckLayoutHolders(); held != S_OK) return held;

  // The view is searched for in a clone, so the walking position of the caller's path is left
  // alone.
  std::unique_ptr<QorPathElement> copy(iPath.Clone());
  QorBaseUnknown_var view(copy ? copy->FindElement(IID_QorIMBDView) : nullptr);

  QorPathElement* found = nullptr;
  QorBaseUnknown_var picked;
  if (VYN_FAILED_HR(FindPickedSubPath(iPath, 0, found, picked), "")) return E_UNEXPECTED;
  // The search by interface is a second try, made only when the first gave no sub-path.
  if (!found && VYN_FAILED_HR(GetSubPathByInterface(iPath, "QorIVynSupplementalGeometry", found, picked), ""))
    return E_UNEXPECTED;
  // The searches hand over a path made for the caller; from here the unique_ptr deletes it on each
  // way out.
  std::unique_ptr<QorPathElement> sub(found);
  if (!sub) return E_FAIL;

  const QorBaseUnknown_var plane = QorIZebSupportPlane_var(picked) ? picked : QorBaseUnknown_var();
  QorBaseUnknown_var geometry = QorIVynSupplementalGeometry_var(picked) ? picked : QorBaseUnknown_var();
  // A geometry instance stands for the geometry it refers to, as the cell is asked for geometries.
  if (!geometry && QorIVynSupplementalGeometryInstance_var(picked)) geometry = GeometryOfInstance(picked);
  // A plane picked without its view in the path still gets one, if the plane's reference is a
  // view.
  if (!view && plane) {
    const QorBaseUnknown_var holder = GetPLMReference(plane);
    if (QorIMBDView_var(holder)) view = holder;
  }
  // The view's rep goes in front of the reps of the plane or geometry.
  if (view) {
    if (VYNI3DVisu_var visu{view}) oRepPath.AddRep(visu->GetRep());
  }
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (cell && (plane || geometry)) {
    QorRep* rep = nullptr;
    const HRESULT made =
        plane ? cell->AddSupportPlane(plane->GetImpl(), rep) : cell->AddSupplementalGeometry(geometry->GetImpl(), rep);
    if (VYN_FAILED_HR(made, "")) return E_UNEXPECTED;
    // No rep from the cell is no error here: the path keeps what it has, and the answer is S_OK.
    if (rep) {
      oRepPath.AddRep(rep);
      // The element below the picked one, when there is one, is shown by a child of its rep.
      sub->InitToTopElement();
      // The first call passes over the picked element at the top, the second gives the one below
      // it. When there is none, ChildShowing gets null and nothing is added.
      sub->NextChildElement();
      QorBaseUnknown* next = sub->NextChildElement();
      if (QorRep* child = ChildShowing(*rep, next)) oRepPath.AddRep(child);
    }
    return S_OK;
  }
  // Anything that is neither plane nor geometry, or that has no cell to show it, adds its own path
  // if it has a visualisation.
  if (QorI3DGeoVisu_var visu{picked}) visu->BuildRepPath(*sub, oRepPath);
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::AddLayoutRepToPath(QorRepPath& ioRepPath) {
  // GetLayoutRep builds a missing frame, so asking for the path can change the tree. Without a
  // frame the path stays as it is, which is no error.
  if (QorRep* frame = GetLayoutRep()) ioRepPath.AddRep(frame);
  return S_OK;
}

HRESULT VYNE3DVisuLayoutContextForCapture::UpdateFilters() {
  // After UnreferenceRep there is no picture to filter, and none is built just for that.
  if (!m_captureBag) return S_OK;
  if (IsPrintContext()) {
    // The print picture shows the display flavour's tree, whose bags carry the filters.
    if (VYNI3DVisuLayoutContext_var display = DisplayContext()) display->UpdateFilters();
  } else {
    // The filters act on the bags of the tree, so a tree with a dead part is built again before
    // they are applied.
    if (!IsRepComplete()) {
      ResetRep();
      if (QorRep* built = BuildRep()) built->Release();  // the extension holds it as its visu rep
    }
    VYNE3DVisuAdapter::UpdateFilters();
  }
  // Read only now, since the rebuild above may have renewed the reference.
  QorRep* bag = RepOf(m_captureBag);
  if (VYN_NULL(bag && bag->IsAKindOf("Qor3DBagRep") ? bag : nullptr, "")) return E_UNEXPECTED;
  return S_OK;
}

void VYNE3DVisuLayoutContextForCapture::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuLayoutContextForCapture::UnreferenceRep");
  // The filters are cleared while the weak references to the bags are still set; the adapter's own
  // release comes last.
  ClearFilters();
  ResetCaptureFilters();
  // The loop takes the addresses of the members, so Forget works on the fields themselves and not
  // on copies.
  for (QorRepWeakRef** field : {&m_captureBag, &m_3DPartBag, &m_2DTo3DRep, &m_frameBag, &m_frameRep, &m_2DContentBag})
    Forget(*field);
  // The frame rep goes unless a bag still shows it.
  if (m_ownedFrame) m_ownedFrame->Release();
  // Emptied so that a second call, as test teardowns may make, does not release the frame twice.
  m_ownedFrame = nullptr;
  VYNE3DVisuAdapter::UnreferenceRep();
}
