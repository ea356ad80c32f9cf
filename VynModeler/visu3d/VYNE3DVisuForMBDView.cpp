#include "visu3d/VYNE3DVisuForMBDView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynViewConnectSetting.h"
#include "frame/QorVynVisuTraces.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"

#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIMBDViewInstance.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynCapture.h"
#include "QorIVynPLMInstance.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorIZebSupportPlaneManager.h"
#include "QorModify.h"
#include "QorPathElement.h"
#include "QorRepPath.h"
#include "QorSysBftier.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"

#include <utility>
#include <vector>

QOR_IMPLEMENT_CLASS(VYNE3DVisuForMBDView, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemMBDView")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForMBDView)

static QorVynSetting s_mbdCell("VYN_MBD_CELL");

namespace {

/// The fathers of the navigation instances of a reference, in order (each held by a handle), up to
/// the first one that cannot be read; E_FAIL when the listing or a father query fails.
HRESULT FathersOf(QorBaseUnknown* iReference, std::vector<QorIPLMNavReference_var>& oFathers) {
  QorIPLMNavReference_var reference(iReference);
  if (!reference) return E_NOINTERFACE;
  QorListPtrQorIPLMNavInstance instances;
  HRESULT hr = reference->ListNavInstances(instances);
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    if (SUCCEEDED(hr)) {
      QorIPLMNavReference* father = nullptr;
      if (FAILED(instance->GetAggregatingReference(&father)))
        hr = E_FAIL;
      else
        oFathers.push_back(QorIPLMNavReference_var(father));
      if (father) father->Release();
    }
    instance->Release();  // every entry belongs to the caller
  }
  return hr;
}

/// Owns the sub-paths handed out by the picked-path lookups.
struct OwnedPath {
  OwnedPath() = default;
  OwnedPath(const OwnedPath&) = delete;
  OwnedPath& operator=(const OwnedPath&) = delete;
  ~OwnedPath() { delete path; }
  QorPathElement* path = nullptr;
};

/// Adds the rep that shows a plane or a supplemental geometry: the embedded cell's when the view has
/// a cell, else one the visualisation manager builds. E_UNEXPECTED when it cannot be made.
HRESULT AddShownRep(QorWxnBgndEmbeddedCell* iCell, bool iPlane, const QorBaseUnknown_var& iShown,
                    QorRepPath& ioRepPath) {
  QorRep* rep = nullptr;
  if (iCell) {
    const HRESULT made = iPlane ? iCell->AddSupportPlane(iShown, rep) : iCell->AddSupplementalGeometry(iShown, rep);
    if (VYN_FAILED_HR(made, "")) return E_UNEXPECTED;
  } else {
    QorVisManager* manager = QorVisManager::GetVisManager();
    if (VYN_NULL(manager, "")) return E_UNEXPECTED;
    rep = manager->BuildRep(QorModelIdentificator(iShown->GetImpl(), IID_QorI3DGeoVisu));
  }
  if (rep) ioRepPath.AddRep(rep);
  return S_OK;
}

/// The support plane an annotation is placed on; null when it is placed on none.
QorBaseUnknown_var SupportPlaneOf(const QorIAnn3DPosition_var& iPosition) {
  QorBaseUnknown_var plane;
  if (iPosition && FAILED(iPosition->GetSupportPlane(plane))) return QorBaseUnknown_var();
  return plane;
}
}  // namespace

VYNE3DVisuForMBDView::VYNE3DVisuForMBDView() { VynVisuTrace(0, "VYNE3DVisuForMBDView::VYNE3DVisuForMBDView"); }

VYNE3DVisuForMBDView::~VYNE3DVisuForMBDView() {
  VynVisuTrace(0, "VYNE3DVisuForMBDView::~VYNE3DVisuForMBDView");
  Forget(m_mbdBag);
}

QorBaseUnknown_var VYNE3DVisuForMBDView::GetOwningAnnotationSet() {
  QorBaseUnknown* view = GetImpl();
  if (!QorIMBDView_var(view)) return QorBaseUnknown_var();
  if (VYN_NULL(QorIPLMNavReference_var(view), "")) return QorBaseUnknown_var();
  // An annotation set met before a father that cannot be read is still the answer.
  std::vector<QorIPLMNavReference_var> fathers;
  const HRESULT listed = FathersOf(view, fathers);
  for (const QorIPLMNavReference_var& father : fathers)
    if (QorIVynAnnotationSet_var(father)) return QorBaseUnknown_var(father->GetImpl());
  if (VYN_FAILED_HR(listed, "")) return QorBaseUnknown_var();
  for (const QorIPLMNavReference_var& father : fathers)
    if (QorIVynCapture_var(father)) {
      VYNIVisuAccess_var access(father);
      return access ? access->GetAnnotationSet() : QorBaseUnknown_var();
    }
  return QorBaseUnknown_var();
}

QorRep* VYNE3DVisuForMBDView::BuildRep() {
  QorVynMBDBagRep* bag = QorVynMBDBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  Forget(m_mbdBag);
  m_mbdBag = QorRepWeakRef::Of(bag);
  VYN_FAILED_HR(FillMBDBag(), "");
  return bag;
}

HRESULT VYNE3DVisuForMBDView::FillMBDBag() {
  Qor3DBagRep* bag = m_mbdBag ? static_cast<Qor3DBagRep*>(m_mbdBag->GetRep()) : nullptr;
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  QorVisManager* visManager = QorVisManager::GetVisManager();
  if (VYN_NULL(visManager, "")) return E_UNEXPECTED;
  QorBaseUnknown* view = GetImpl();
  QorIZebSupportPlaneManager_var manager(view);
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var planes;
  if (VYN_FAILED_HR(manager->ListSupportPlanes(planes), "")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var geometries;
  if (QorIVynSupplementalGeometriesContainer_var container{view}) geometries = container->ListSupplementalGeometries();
  VYNIVisuAccess_var setAccess(GetOwningAnnotationSet());
  QorWxnBgndEmbeddedCell* cell = setAccess ? setAccess->GetBackgroundEmbeddedCell() : nullptr;
  if (VYN_NULL(QorIModelEvents_var(view), "NULL handler")) return E_UNEXPECTED;
  // Each plane and geometry is drawn by the owning annotation set's cell; a view that no annotation
  // set holds has its reps made by the visualisation manager.
  for (const QorBaseUnknown_var& plane : planes) {
    if (VYN_NULL(QorIZebSupportPlane_var(plane), "NULL handler")) continue;
    QorRep* rep = nullptr;
    if (cell) {
      if (VYN_FAILED_HR(cell->AddSupportPlane(plane, rep), "")) return E_UNEXPECTED;
    } else {
      rep = dynamic_cast<Qor3DRep*>(visManager->BuildRep(QorModelIdentificator(plane->GetImpl(), IID_QorI3DGeoVisu)));
      if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    }
    bag->AddChild(rep);
    if (GetViewConnectSetting() != 0) QorZebVisuEventsToolbox::Connect(view, plane->GetImpl());
  }
  for (int i = 1; i <= geometries.Size(); ++i) {
    const QorBaseUnknown_var geometry = geometries[i];
    if (VYN_NULL(QorIVynSupplementalGeometry_var(geometry), "NULL handler")) continue;
    QorRep* rep = nullptr;
    if (cell) {
      if (VYN_FAILED_HR(cell->AddSupplementalGeometry(geometry, rep), "")) return E_UNEXPECTED;
    } else {
      rep =
          dynamic_cast<Qor3DRep*>(visManager->BuildRep(QorModelIdentificator(geometry->GetImpl(), IID_QorI3DGeoVisu)));
      if (VYN_NULL(rep, "")) return E_UNEXPECTED;
    }
    bag->AddChild(rep);
  }
  return S_OK;
}

HRESULT VYNE3DVisuForMBDView::RefillMBDBag(Qor3DBagRep* ioBag) {
  // All or nothing: a refill that stops part way gives the bag back what it showed before.
  std::vector<QorRep*> before;
  for (int i = 1; i <= ioBag->GetChildCount(); ++i) {
    QorRep* child = ioBag->GetChild(i);
    child->AddRef();
    before.push_back(child);
  }
  ioBag->RemoveAllChildren();
  const HRESULT filled = FillMBDBag();
  if (FAILED(filled)) {
    ioBag->RemoveAllChildren();
    for (QorRep* child : before) ioBag->AddChild(child);
  }
  for (QorRep* child : before) child->Release();
  return filled;
}

int VYNE3DVisuForMBDView::ModifyRep(const QorNotification& iNotification) {
  Qor3DBagRep* built = m_mbdBag ? static_cast<Qor3DBagRep*>(m_mbdBag->GetRep()) : nullptr;
  if (!built) return 0;
  QorBaseUnknown* view = GetImpl();
  if (iNotification.GetMetaObject() == QorDbiModifyAddChild::MetaObject()) {
    const QorBaseUnknown_var child = static_cast<const QorDbiModifyAddChild&>(iNotification).GetChild();
    if (!QorIZebSupportPlane_var(child)) return 1;
    // The bag holds one representation per plane and per supplemental geometry: it is filled again
    // when that count no longer matches (counting the planes alone would miss a new plane of a view
    // that has as many geometries as the planes it had).
    QorListValQorBaseUnknown_var planes;
    if (QorIZebSupportPlaneManager_var manager{view}) manager->ListSupportPlanes(planes);
    int expected = planes.Size();
    if (QorIVynSupplementalGeometriesContainer_var container{view})
      expected += container->ListSupplementalGeometries().Size();
    if (expected == built->GetChildCount()) return 1;
    return VYN_FAILED_HR(RefillMBDBag(built), "") ? 0 : 1;
  }
  // An object put in a support plane: a plane itself changes nothing here; an annotation placed on a
  // plane is handled below as any modification (the bag refilled, the captures told).
  if (iNotification.IsAKindOf("QorDbiModifyInSupportPlane")) {
    const auto* inPlane = dynamic_cast<const QorDbiModifyInSupportPlane*>(&iNotification);
    if (!inPlane) return 1;
    const QorBaseUnknown_var child = inPlane->GetSupportPlane();
    if (QorIZebSupportPlane_var(child)) return 1;
    if (!SupportPlaneOf(QorIAnn3DPosition_var(child))) return 1;
  }
  if (iNotification.IsAKindOf("QorModify")) {
    if (!QorIPLMNavReference_var(view)) return 1;
    if (VYN_FAILED_HR(RefillMBDBag(built), "")) return 0;
    std::vector<QorIPLMNavReference_var> fathers;
    VYN_FAILED_HR(FathersOf(view, fathers), "");
    for (const QorIPLMNavReference_var& father : fathers)
      if (QorIVynCapture_var(father))
        if (VYNI3DVisuLayoutContext_var context{father}) context->ModifyRep(iNotification);
    return 1;
  }
  QorSysBftier(666, "VYNE3DVisuForMBDView::ModifyRep");
  return 0;
}

void VYNE3DVisuForMBDView::UnreferenceRep() {
  VynVisuTrace(1, "VYNE3DVisuForMBDView::UnreferenceRep");
  Forget(m_mbdBag);
  QorExtIVisu::UnreferenceRep();
  if (s_mbdCell.Value() > 0) {
    VYNIVisuAccess_var setAccess(GetOwningAnnotationSet());
    if (QorWxnBgndEmbeddedCell* cell = setAccess ? setAccess->GetBackgroundEmbeddedCell() : nullptr)
      cell->RemoveMBD(GetImpl());
  }
}

HRESULT VYNE3DVisuForMBDView::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(1, iPath, oRepPath);
}

HRESULT VYNE3DVisuForMBDView::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  return ConstructRepPath(0, iPath, oRepPath);
}

HRESULT VYNE3DVisuForMBDView::ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorRep* bag = RepOf(m_mbdBag);
  if (!m_mbdBag || !GetRep() || !QorIMBDView_var(GetImpl())) return E_FAIL;
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  oRepPath.AddRep(bag);
  if (iPath.GetSize() < 1) return S_OK;
  VYNIVisuAccess_var setAccess(GetOwningAnnotationSet());
  QorWxnBgndEmbeddedCell* cell = setAccess ? setAccess->GetBackgroundEmbeddedCell() : nullptr;

  // The picked element: the one nearest the leaf of the first kind found (a plane, a supplemental-
  // geometry instance, an instance of the view...), else an annotation placed on a plane.
  OwnedPath picked;
  QorBaseUnknown_var element;
  if (VYN_FAILED_HR(FindPickedSubPath(iPath, 0, picked.path, element), "")) return E_UNEXPECTED;
  if (!picked.path && VYN_FAILED_HR(FindPickedSubPath(iPath, 2, picked.path, element), "")) return E_UNEXPECTED;
  if (!picked.path) {
    // Nothing of the view's own: the adapter's path, which starts with the bag itself.
    if (oRepPath.GetLeaf() == GetRep()) oRepPath.RemoveRep(oRepPath.GetSize());
    return iMode == 1 ? VYNE3DVisuAdapter::BuildRepPath(iPath, oRepPath)
                      : VYNE3DVisuAdapter::BuildHighlightLook(iPath, oRepPath);
  }
  if (QorIMBDViewInstance_var(element)) {
    if (const HRESULT found = PickInsideInstance(iPath, picked.path, element); found != S_OK) return found;
  }
  if (!picked.path || picked.path->GetSize() < 1) return S_OK;
  QorBaseUnknown_var plane;
  if (QorIZebSupportPlane_var(element)) {
    plane = element;
    if (const HRESULT found = PickOnPlane(picked.path, element); found != S_OK) return found;
  }
  const int size = picked.path->GetSize();
  QorIAnn3DPosition_var position(element);
  if (position) {
    // An annotation stands for the plane it is placed on, which this view must show.
    plane = SupportPlaneOf(position);
    if (!plane) return E_FAIL;
    if (!IsElementDisplayed(plane, QorBaseUnknown_var(GetImpl()))) return E_FAIL;
  }

  // What gets a rep of its own (the plane or the instance's geometry), and whose display goes on.
  QorBaseUnknown_var shown;
  QorBaseUnknown_var goesOn;
  if (plane) {
    shown = plane;
    goesOn = position ? element : plane;
  } else if (QorIVynSupplementalGeometryInstance_var(element)) {
    QorIVynPLMInstance_var instance(element);
    if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
    shown = goesOn = instance->GetReference();
    if (!shown) return E_FAIL;
  } else {
    return E_FAIL;
  }
  if (AddShownRep(cell, plane ? true : false, shown, oRepPath) != S_OK) return E_UNEXPECTED;
  if (size < 1) return S_OK;
  QorI3DGeoVisu_var visu(goesOn);
  if (!visu) return E_FAIL;
  return iMode == 1 ? visu->BuildRepPath(*picked.path, oRepPath) : visu->BuildHighlightLook(*picked.path, oRepPath);
}

HRESULT VYNE3DVisuForMBDView::PickInsideInstance(const QorPathElement& iPath, QorPathElement*& ioPicked,
                                                 QorBaseUnknown_var& ioElement) {
  OwnedPath inside;
  std::swap(inside.path, ioPicked);
  inside.path->RemoveElement(ioElement);
  if (VYN_FAILED_HR(FindPickedSubPath(*inside.path, 0, ioPicked, ioElement), "")) return E_UNEXPECTED;
  if (!ioPicked && VYN_FAILED_HR(FindPickedSubPath(iPath, 2, ioPicked, ioElement), "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT VYNE3DVisuForMBDView::PickOnPlane(QorPathElement*& ioPicked, QorBaseUnknown_var& ioElement) {
  ioPicked->RemoveElement(ioElement);
  OwnedPath onPlane;
  if (VYN_FAILED_HR(FindPickedSubPath(*ioPicked, 0, onPlane.path, ioElement), "")) return E_UNEXPECTED;
  if (onPlane.path) std::swap(ioPicked, onPlane.path);
  return S_OK;
}
