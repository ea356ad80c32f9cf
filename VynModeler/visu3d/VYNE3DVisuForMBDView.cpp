#include "visu3d/VYNE3DVisuForMBDView.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynViewConnectSetting.h"
#include "interfaces/QorIVynSupplementalGeometriesContainer.h"

#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIPLMNavInstance.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAnnotationSet.h"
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

#include <vector>

QOR_IMPLEMENT_CLASS(VYNE3DVisuForMBDView, TypeOfClass_DataExtension, VYNE3DVisuAdapter, "PCCMemMBDView")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForMBDView)
QOR_IMPLEMENT_CLASS(VYNE3DVisuForMBDViewInstance, TypeOfClass_DataExtension, QorExtIVisu, "PCCMemMBDViewInstance")
VYN_REGISTER_TIE(VYNI3DVisu, VYNE3DVisuForMBDViewInstance)

static QorVynSetting s_traces("VYN_NEW_VISU_TRACES");
static QorVynSetting s_mbdCell("VYN_MBD_CELL");

namespace {
void Trace(int iLevel, const char* iText) {
  if (s_traces.Value() > iLevel) QorSysBftier(999, iText);
}

/// The fathers of the navigation instances of a reference, in order (each held by a handle); E_FAIL
/// when a query fails.
HRESULT FathersOf(QorBaseUnknown* iReference, std::vector<QorIPLMNavReference_var>& oFathers) {
  QorIPLMNavReference_var reference(iReference);
  if (!reference) return E_NOINTERFACE;
  QorListPtrQorIPLMNavInstance instances;
  HRESULT hr = reference->ListNavInstances(instances);
  for (QorIPLMNavInstance* instance : instances) {
    if (!instance) continue;
    if (SUCCEEDED(hr)) {
      QorIPLMNavReference* father = nullptr;
      if (FAILED(instance->GetAggregatingReference(&father))) hr = E_FAIL;
      oFathers.push_back(QorIPLMNavReference_var(father));
      if (father) father->Release();
    }
    instance->Release();  // every entry belongs to the caller
  }
  return hr;
}
}  // namespace

VYNE3DVisuForMBDView::VYNE3DVisuForMBDView() { Trace(0, "VYNE3DVisuForMBDView::VYNE3DVisuForMBDView"); }

VYNE3DVisuForMBDView::~VYNE3DVisuForMBDView() {
  Trace(0, "VYNE3DVisuForMBDView::~VYNE3DVisuForMBDView");
  Forget(m_mbdBag);
}

QorBaseUnknown_var VYNE3DVisuForMBDView::GetOwningAnnotationSet() {
  QorBaseUnknown* view = GetImpl();
  if (!QorIMBDView_var(view)) return QorBaseUnknown_var();
  if (VYN_NULL(QorIPLMNavReference_var(view), "")) return QorBaseUnknown_var();
  std::vector<QorIPLMNavReference_var> fathers;
  if (VYN_FAILED_HR(FathersOf(view, fathers), "")) return QorBaseUnknown_var();
  for (const QorIPLMNavReference_var& father : fathers)
    if (QorIVynAnnotationSet_var(father)) return QorBaseUnknown_var(father->GetImpl());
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
  if (VYN_NULL(QorVisManager::GetVisManager(), "")) return E_UNEXPECTED;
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
  for (const QorBaseUnknown_var& plane : planes) {
    if (VYN_NULL(QorIZebSupportPlane_var(plane), "NULL handler")) continue;
    QorRep* rep = nullptr;
    // The platform's visualisation manager draws no support plane of its own here: the cell does.
    if (VYN_NULL(cell, "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(cell->AddSupportPlane(plane, rep), "")) return E_UNEXPECTED;
    bag->AddChild(rep);
    if (GetViewConnectSetting() != 0) QorZebVisuEventsToolbox::Connect(view, plane->GetImpl());
  }
  for (const QorBaseUnknown_var& geometry : geometries) {
    if (VYN_NULL(QorIVynSupplementalGeometry_var(geometry), "NULL handler")) continue;
    QorRep* rep = nullptr;
    if (VYN_NULL(cell, "")) return E_UNEXPECTED;
    if (VYN_FAILED_HR(cell->AddSupplementalGeometry(geometry, rep), "")) return E_UNEXPECTED;
    bag->AddChild(rep);
  }
  return S_OK;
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
    built->RemoveAllChildren();
    return VYN_FAILED_HR(FillMBDBag(), "") ? 0 : 1;
  }
  // An object put in a support plane: only an annotation positioned on a plane would change the
  // view's content, and none is positioned by this library yet.
  if (iNotification.IsAKindOf("QorDbiModifyInSupportPlane")) return 1;
  if (iNotification.IsAKindOf("QorModify")) {
    if (!QorIPLMNavReference_var(view)) return 1;
    built->RemoveAllChildren();
    if (VYN_FAILED_HR(FillMBDBag(), "")) return 0;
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
  Trace(1, "VYNE3DVisuForMBDView::UnreferenceRep");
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
  // The picked sub-path of a support plane of the view: its representation in the cell, then what
  // the plane's own display adds.
  VYNIVisuAccess_var setAccess(GetOwningAnnotationSet());
  QorWxnBgndEmbeddedCell* cell = setAccess ? setAccess->GetBackgroundEmbeddedCell() : nullptr;
  for (int i = iPath.GetSize(); i >= 1; --i) {
    QorBaseUnknown* element = iPath.GetElement(i);
    if (!QorIZebSupportPlane_var(element)) continue;
    QorRep* rep = nullptr;
    if (cell && VYN_FAILED_HR(cell->AddSupportPlane(element, rep), "")) return E_UNEXPECTED;
    if (rep) oRepPath.AddRep(rep);
    return S_OK;
  }
  return iMode == 1 ? QorExtIVisu::BuildRepPath(iPath, oRepPath) : QorExtIVisu::BuildHighlightLook(iPath, oRepPath);
}

// ---- the instance ----------------------------------------------------------------------------------

VYNE3DVisuForMBDViewInstance::VYNE3DVisuForMBDViewInstance() {
  Trace(0, "VYNE3DVisuForMBDViewInstance::VYNE3DVisuForMBDViewInstance");
}
VYNE3DVisuForMBDViewInstance::~VYNE3DVisuForMBDViewInstance() {
  Trace(0, "VYNE3DVisuForMBDViewInstance::~VYNE3DVisuForMBDViewInstance");
}

QorRep* VYNE3DVisuForMBDViewInstance::BuildRep() {
  QorVynMBDBagRep* bag = QorVynMBDBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return nullptr;
  if (VYN_NULL(QorVisManager::GetVisManager(), "")) return bag;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return bag;
  if (VYNI3DVisu_var view{instance->GetReference()}) {
    QorRep* rep = view->GiveRep();  // the view's display keeps its representation
    if (!VYN_NULL(rep, "")) bag->AddChild(rep);
  }
  return bag;
}

int VYNE3DVisuForMBDViewInstance::ModifyRep(const QorNotification&) { return 1; }

void VYNE3DVisuForMBDViewInstance::UnreferenceRep() {
  Trace(1, "VYNE3DVisuForMBDViewInstance::UnreferenceRep");
  QorExtIVisu::UnreferenceRep();
}

HRESULT VYNE3DVisuForMBDViewInstance::BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  return view ? view->BuildRepPath(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuForMBDViewInstance::BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  return view ? view->BuildHighlightLook(iPath, oRepPath) : E_FAIL;
}

HRESULT VYNE3DVisuForMBDViewInstance::IsHighlightValid(QorPathElement& iPath) {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  VYNI3DVisu_var view(instance->GetReference());
  return view ? view->IsHighlightValid(iPath) : E_FAIL;
}
