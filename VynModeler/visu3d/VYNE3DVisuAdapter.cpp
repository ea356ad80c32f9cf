#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"

#include "Qor3DBoundingBoxRender.h"
#include "QorI3DGeoVisu.h"
#include "QorIAlias.h"
#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorISpecAttrAccess.h"
#include "QorIVynAnnotationSetFeat.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureClippingPriv.h"
#include "QorIVynCaptureDetailAccess.h"
#include "QorIVynCaptureDetailPriv.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCaptureSection.h"
#include "QorIVynCaptureSectionPriv.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynCoreViewFeatAccess.h"
#include "QorIVynSectionDressUp.h"
#include "QorIVynView3DPosition.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorIZebPosition2D.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorPathElement.h"
#include "QorVynSectionDressUpToolBox.h"
#include "QorZeb3DClippingPrivateToolbox.h"
#include "QorZebFilterToolbox.h"
#include "QorZebTolerances.h"
#include "QorZebVisuToolbox.h"
#include "visu3d/QorVynClippingToolsBox.h"
#include "visu3d/QorVynDisplayPolicy.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "QorFilterModifications.h"
#include "QorIMBDViewInstance.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynDisplayedSupportPlaneSet.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorIZebSupportPlane.h"
#include "QorModify.h"
#include "QorOMRecorder.h"
#include "QorSysBftier.h"
#include "QorVisClippingFilters.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorVynSectionResult.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebModifications.h"
#include "QorZebModifyMatrix.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"
#include "VYNIFilterAccess.h"
#include "frame/QorVynViewConnectSetting.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(VYNE3DVisuAdapter, TypeOfClass_DataExtension, QorExtIVisu, "QorNull")

static QorVynSetting s_traces("VYN_NEW_VISU_TRACES");
static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");
static QorVynSetting s_mbdCell("VYN_MBD_CELL");
static QorVynSetting s_cappingPerfo("VYN_QMV_CAPPING_PERFO");

namespace {

constexpr int kSectionView = 9;
constexpr int kCutView = 10;
constexpr int kDetailView = 11;
constexpr int kNoteView = 20;

constexpr auto AsBag = &QorVynDisplayTree::AsBag;
constexpr auto AsFilterBag = &QorVynDisplayTree::AsFilterBag;
constexpr auto AddTo = &QorVynDisplayTree::AddTo;
constexpr auto RemoveFrom = &QorVynDisplayTree::RemoveFrom;

int ViewTypeOf(const QorBaseUnknown_var& iCapture) {
  QorIVynCapture_var capture(iCapture);
  return capture ? static_cast<int>(capture->GetViewType()) : -1;
}

}  // namespace

// The plane-objects option is read at the first build: while the extension is being made it is not
// yet bound to its component, so a query from the constructor would not reach the capture.
VYNE3DVisuAdapter::VYNE3DVisuAdapter(QorVynDisplayPolicy iPolicy) : m_policy(iPolicy) {}

VYNE3DVisuAdapter::~VYNE3DVisuAdapter() {
  if (s_traces.Value() > 0) QorSysBftier(999, "VYNE3DVisuAdapter::~VYNE3DVisuAdapter");
  m_tree.ReleaseOwnedFilters();
  ReleaseSubReps();
  ReleaseContextRep();
  m_visuAccess.Reset();
  m_tree.ForgetBags();
}

QorRep* VYNE3DVisuAdapter::RepOf(const QorRepWeakRef* iReference) { return QorVynDisplayTree::RepOf(iReference); }

void VYNE3DVisuAdapter::Forget(QorRepWeakRef*& ioReference) { QorVynDisplayTree::Forget(ioReference); }

// ---- context ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) {
  QorBaseUnknown_var current = m_annotationSet.Get();
  QorBaseUnknown* given = iAnnotationSet ? iAnnotationSet->GetImpl() : nullptr;
  if ((current ? current->GetImpl() : nullptr) == given) return S_OK;
  if (given)
    m_annotationSet = QorBaseUnknown_WR(given);
  else
    m_annotationSet.Reset();
  ResetRep();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::SetFather(const QorBaseUnknown_var& iFather) {
  if (iFather)
    m_father = QorBaseUnknown_WR(iFather->GetImpl());
  else
    m_father.Reset();
  return S_OK;
}

QorBaseUnknown_var VYNE3DVisuAdapter::GetFatherObject() { return m_father.Get(); }

HRESULT VYNE3DVisuAdapter::GetFather(QorBaseUnknown_var& oFather) {
  oFather = m_father.Get();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet) {
  oAnnotationSet = m_annotationSet.Get();
  return S_OK;
}

QorBaseUnknown_var VYNE3DVisuAdapter::GetAnnotationSetSession() {
  QorBaseUnknown_var object(GetImpl());
  QorIVynCaptureInstance_var instance(object);
  const bool isCapture = QorIVynCapture_var(object) || (instance && instance->GetCapture());
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  if (isCapture && set) {
    if (QorIVynAnnotationSetSession_var(set)) return set;
    if (QorIVynLayoutSession_var layout{set}) {
      QorBaseUnknown_var current(layout->GetCurrentAnnotationSet());
      if (QorIVynAnnotationSetSession_var(current)) return QorBaseUnknown_var(current->GetImpl());
    }
  }
  return object;
}

QorBaseUnknown_var VYNE3DVisuAdapter::GetCurrentCapture() {
  QorBaseUnknown_var object(GetImpl());
  if (QorIVynCapture_var(object)) return object;
  QorBaseUnknown_var set;
  GetAnnotationSet(set);
  if (set) return set;
  QorBaseUnknown_var session = GetAnnotationSetSession();
  if (QorIVynAnnotationSetSession_var setSession{session}) {
    QorIVynCapture_var capture = setSession->GetCurrentCapture();
    return capture ? QorBaseUnknown_var(capture->GetImpl()) : QorBaseUnknown_var();
  }
  return QorIVynCapture_var(session) ? session : QorBaseUnknown_var();
}

// ---- getters ---------------------------------------------------------------------------------------

namespace {
/// The getter of the capture shown's annotation set, for the fall-back of the sub-rep getters.
VYNI3DVisu_var AnnotationSetVisuOf(const QorBaseUnknown_var& iCapture) {
  VYNIVisuAccess_var access(iCapture);
  return access ? VYNI3DVisu_var(access->GetAnnotationSet()) : VYNI3DVisu_var();
}
}  // namespace

#define VYN_FALLBACK_GETTER(GETTER, FIELD)                                                   \
  QorRep* VYNE3DVisuAdapter::GETTER() {                                                      \
    if (QorRep* own = RepOf(FIELD)) return own;                                              \
    switch (m_policy.SubRepFallback()) {                                                     \
      case QorVynDisplayPolicy::Fallback::None:                                              \
        return nullptr;                                                                      \
      case QorVynDisplayPolicy::Fallback::CaptureLayoutContext: {                            \
        VYNI3DVisuLayoutContext_var context(GetCurrentCapture());                            \
        return context ? context->GETTER() : nullptr;                                        \
      }                                                                                      \
      case QorVynDisplayPolicy::Fallback::AnnotationSet:                                     \
        break;                                                                               \
    }                                                                                        \
    VYNI3DVisu_var visu = AnnotationSetVisuOf(GetCurrentCapture());                          \
    if (!visu || static_cast<QorBaseUnknown*>(visu)->GetImpl() == GetImpl()) return nullptr; \
    return visu->GETTER();                                                                   \
  }
VYN_FALLBACK_GETTER(GetSupportPlaneRep, m_tree.supportPlaneRep)
VYN_FALLBACK_GETTER(GetAnnotatedProductRep, m_tree.annotatedProductRep)
VYN_FALLBACK_GETTER(GetSectionedRep, m_tree.sectionedRep)
#undef VYN_FALLBACK_GETTER

QorRep* VYNE3DVisuAdapter::GetSupplementalGeometryRep() { return RepOf(m_tree.supplementalGeometryRep); }
QorRep* VYNE3DVisuAdapter::GetContextRep() { return RepOf(m_tree.contextRep); }
QorRep* VYNE3DVisuAdapter::GetClippedRep() { return RepOf(m_tree.clippedRep); }
QorRep* VYNE3DVisuAdapter::GetRootRep() { return RepOf(m_rootRep); }
QorRep* VYNE3DVisuAdapter::GetSectionDressUpRep() { return RepOf(m_tree.sectionDressUpRep); }
QorRep* VYNE3DVisuAdapter::GetCappingRep() { return RepOf(m_tree.cappingRep); }
QorRep* VYNE3DVisuAdapter::GetGhostRep() { return RepOf(m_tree.ghostBag); }

HRESULT VYNE3DVisuAdapter::SetPrintContext(bool iPrint) {
  m_policy = m_policy.Printing(iPrint);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::SetInLayoutContext(bool iInLayoutContext) {
  m_policy = m_policy.InLayoutContext(iInLayoutContext);
  return S_OK;
}

bool VYNE3DVisuAdapter::IsRepComplete() {
  if (!RepOf(m_rootRep) || !RepOf(m_tree.clippedRep) || !RepOf(m_tree.sectionedRep) ||
      !RepOf(m_tree.supplementalGeometryRep))
    return false;
  if (!GetSupportPlaneRep() || !GetAnnotatedProductRep() || !m_parking) return false;
  QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return true;
  if (m_tree.sectionDressUpRep && !RepOf(m_tree.sectionDressUpRep)) return false;
  if (m_tree.viewAnnotationsRep && !RepOf(m_tree.viewAnnotationsRep)) return false;
  if (ViewTypeOf(capture) == kSectionView && s_sectioning.Value() >= 1 && !RepOf(m_tree.cappingRep)) return false;
  return true;
}

// ---- building --------------------------------------------------------------------------------------

QorRep* VYNE3DVisuAdapter::BuildRep() {
  if (VYN_FAILED_HR(BuildAnnotatedProductRep(), "")) return nullptr;
  if (VYN_FAILED_HR(BuildRootRep(), "")) return nullptr;
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return nullptr;
  m_tree.HandOutRoot();  // the caller's now
  return root;
}

HRESULT VYNE3DVisuAdapter::BuildAnnotatedProductRep() {
  if (m_tree.annotatedProductRep) return S_OK;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  m_visuAccess = QorBaseUnknown_WR(GetImpl());
  QorVynAnnotatedProductBagRep* bag = QorVynAnnotatedProductBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  // Until the tree places it, the bag lives by its creation reference, kept by the tree.
  m_tree.HoldProduct(bag);
  if (VYN_NULL(m_tree.annotatedProductRep, "")) return E_UNEXPECTED;
  return AttachContextRep(bag);
}

void VYNE3DVisuAdapter::ClaimRoot() { m_tree.ClaimRoot(); }

void VYNE3DVisuAdapter::PlaceProduct() { m_tree.PlaceProduct(); }

HRESULT VYNE3DVisuAdapter::AttachContextRep(QorRep* iBag) {
  if (VYN_NULL(iBag, "")) return E_UNEXPECTED;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (!cell) return S_OK;
  m_contextRepTaken = true;
  if (QorRep* context = cell->AddRefContextRep()) {
    Forget(m_tree.contextRep);
    m_tree.contextRep = QorRepWeakRef::Of(context);
    AddTo(iBag, context);
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildRootRep() {
  if (QorIVynCaptureVisu_var visu{GetImpl()}) visu->GetPlaneObjectsOption(m_planeObjectsOption);
  QorVynAnnotationSetLikeBagRep* root = QorVynAnnotationSetLikeBagRep::CreateRep();
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  // The root goes to whoever takes it from BuildRep: its creation reference is theirs.
  m_tree.HoldRoot(root);
  if (VYN_NULL(m_rootRep, "")) return E_UNEXPECTED;
  if (FAILED(m_tree.MakeParking())) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildClippedRep(), "")) return E_UNEXPECTED;
  // A print picture that stopped at a bag its display has filled shows the display's product: the
  // product bag made for the print went nowhere, so it goes now and the context rep is given back.
  if (m_tree.unplacedProduct) {
    if (Qor3DBagRep* product = AsBag(RepOf(m_tree.annotatedProductRep))) product->RemoveAllChildren();
    PlaceProduct();
    Forget(m_tree.annotatedProductRep);
    ReleaseContextRep();
  }
  if (VYN_FAILED_HR(BuildSupportPlaneRep(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildGhostBag(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(RefreshRep(), "")) return E_UNEXPECTED;
  return S_OK;
}

namespace {
/// The clipped or sectioned bag of the capture's display layout context (lent), or null.
QorRep* DisplayBagOf(const QorBaseUnknown_var& iCapture, bool iSectioned) {
  VYNI3DVisuLayoutContext_var context(iCapture);
  if (!context) return nullptr;
  return iSectioned ? context->GetSectionedRep() : context->GetClippedRep();
}
}  // namespace

HRESULT VYNE3DVisuAdapter::BuildClippedRep() {
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  Forget(m_tree.clippedRep);
  // A print picture shows the bag the capture's display has built; it stays the display's.
  QorRep* bag = m_policy.BorrowsDisplayBags() ? DisplayBagOf(GetCurrentCapture(), false) : nullptr;
  if (bag) {
    AddTo(root, bag);
    if (!AsBag(bag) || bag->GetChildCount() > 0) return S_OK;
  } else if (FAILED(QorVynDisplayTree::MakeBag<QorRyxFMB3DBagRep>(root, m_tree.clippedRep))) {
    return E_UNEXPECTED;
  }
  if (VYN_NULL(GetClippedRep(), "")) return E_UNEXPECTED;
  return BuildSectionedRep();
}

HRESULT VYNE3DVisuAdapter::BuildSectionedRep() {
  QorRep* clipped = RepOf(m_tree.clippedRep);
  if (VYN_NULL(clipped, "")) return E_UNEXPECTED;
  Forget(m_tree.sectionedRep);
  QorRep* bag = m_policy.BorrowsDisplayBags() ? DisplayBagOf(GetCurrentCapture(), true) : nullptr;
  if (bag) {
    AddTo(clipped, bag);
    if (!AsBag(bag) || bag->GetChildCount() > 0) return S_OK;
  } else if (FAILED(QorVynDisplayTree::MakeBag<QorVyn3DBagRep>(clipped, m_tree.sectionedRep))) {
    return E_UNEXPECTED;
  }
  QorRep* sectioned = GetSectionedRep();
  if (VYN_NULL(sectioned, "")) return E_UNEXPECTED;
  if (FAILED(BuildAnnotatedProductRep())) return E_UNEXPECTED;
  if (m_tree.annotatedProductRep) {
    QorRep* product = RepOf(m_tree.annotatedProductRep);
    if (VYN_NULL(product, "")) return E_UNEXPECTED;
    AddTo(sectioned, product);
    PlaceProduct();
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildSupportPlaneRep() {
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  Forget(m_tree.supportPlaneRep);
  m_tree.supplementalGeometryRep = nullptr;
  if (FAILED(QorVynDisplayTree::MakeBag<QorVynSupportPlaneBagRep>(root, m_tree.supportPlaneRep))) return E_UNEXPECTED;
  return BuildSupportPlaneContent();
}

HRESULT VYNE3DVisuAdapter::BuildSupportPlaneContent() {
  QorRep* bag = GetSupportPlaneRep();
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (VYN_NULL(cell, "")) return E_UNEXPECTED;
  const QorBaseUnknown_var session = GetAnnotationSetSession();
  VYNIVisuAccess_var sessionAccess(session);
  if (VYN_NULL(sessionAccess, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var views;
  if (VYN_FAILED_HR(sessionAccess->GetMBDViews(views), "")) return E_UNEXPECTED;
  if (VYN_NULL(QorIModelEvents_var(session), "NULL handler")) return E_UNEXPECTED;
  if (VYN_NULL(QorVisManager::GetVisManager(), "")) return E_UNEXPECTED;
  if (s_mbdCell.Value() == 0) {
    for (const QorBaseUnknown_var& view : views) {
      VYNI3DVisu_var visu(view);
      if (!visu) continue;
      QorRep* rep = visu->GetRep();
      if (!rep) rep = visu->GiveRep();  // builds it and keeps it with the view's visualisation
      if (rep) AddTo(bag, rep);
    }
  } else {
    for (const QorBaseUnknown_var& view : views) {
      if (!QorIMBDView_var(view)) continue;
      QorRep* rep = nullptr;
      if (VYN_FAILED_HR(cell->AddMBD(view, rep), "")) return E_UNEXPECTED;
      AddTo(bag, rep);
    }
  }
  if (VYN_NULL(m_tree.supportPlaneRep, "")) return E_UNEXPECTED;
  m_tree.supplementalGeometryRep = m_tree.supportPlaneRep;
  return AddSupplementalGeometries();
}

HRESULT VYNE3DVisuAdapter::AddSupplementalGeometries() {
  QorRep* bag = RepOf(m_tree.supplementalGeometryRep);
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  VYNIVisuAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (VYN_NULL(cell, "")) return E_UNEXPECTED;
  const QorBaseUnknown_var session = GetAnnotationSetSession();
  VYNIVisuAccess_var sessionAccess(session);
  if (VYN_NULL(sessionAccess, "NULL handler")) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var geometries;
  if (VYN_FAILED_HR(sessionAccess->GetSupplementalGeometries(geometries, 0), "")) return E_UNEXPECTED;
  if (VYN_NULL(QorIModelEvents_var(session), "NULL handler")) return E_UNEXPECTED;
  for (const QorBaseUnknown_var& geometry : geometries) {
    if (VYN_NULL(QorIVynSupplementalGeometry_var(geometry), "NULL handler")) return E_UNEXPECTED;
    if (!QorI3DGeoVisu_var(geometry)) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(cell->AddSupplementalGeometry(geometry, rep), "")) return E_UNEXPECTED;
    AddTo(bag, rep);
    QorZebVisuEventsToolbox::Connect(session->GetImpl(), geometry->GetImpl());
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildGhostBag() {
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  ReleaseGhostBag();
  if (FAILED(QorVynDisplayTree::MakeBag<QorVyn3DBagRep>(root, m_tree.ghostBag))) return E_UNEXPECTED;
  return ApplyGhostMode();
}

HRESULT VYNE3DVisuAdapter::ApplyGhostMode() {
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (!session) session = QorIVynAnnotationSetSession_var(GetAnnotationSetSession());
  if (!session || session->GetGhostMode() == 0) return S_OK;
  QorRep* ghost = RepOf(m_tree.ghostBag);
  if (VYN_NULL(ghost, "")) return E_UNEXPECTED;
  if (QorRep* product = GetAnnotatedProductRep()) AddTo(ghost, product);
  QorSetShowMode(ghost, 1, 0);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::RefreshRep() {
  if (VYN_FAILED_HR(ReapplySupportPlaneFilters(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(ReapplyProductFilters(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(ReapplyClippedBagFilters(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(ReleaseSectionDressUpReps(), "")) return E_UNEXPECTED;
  // A print picture showing the bags its display has filled has no product of its own; the display's
  // product stays where the display put it.
  const bool ownProduct = !m_policy.BorrowsDisplayBags() || RepOf(m_tree.annotatedProductRep);
  QorRep* sectioned = GetSectionedRep();
  QorRep* product = ownProduct ? GetAnnotatedProductRep() : nullptr;
  if (VYN_NULL(sectioned, "") || (ownProduct && VYN_NULL(product, "")) || VYN_NULL(m_parking, "")) return E_UNEXPECTED;
  UpdateGhostBag(true);
  UpdateGhostBag(false);
  const QorBaseUnknown_var capture = GetCurrentCapture();
  const bool shown = QorIVynCapture_var(capture) ? true : false;
  const int viewType = shown ? ViewTypeOf(capture) : -1;
  if (viewType == kNoteView) {
    if (product) {
      m_parking->AddChild(product);  // parked before it leaves the sectioned bag, so it stays alive
      RemoveFrom(sectioned, product);
    }
    return S_OK;
  }
  if (product) {
    AddTo(sectioned, product);
    m_parking->RemoveChild(product);
  }
  if (shown) {
    if (VYN_FAILED_HR(BuildSectionDressUpRep(), "")) return E_UNEXPECTED;
    if (viewType == kCutView && product) {
      m_parking->AddChild(product);
      RemoveFrom(sectioned, product);
    }
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildSectionDressUpRep() {
  if (!QorIVynCapture_var(GetCurrentCapture())) return S_OK;
  if (!m_tree.sectionDressUpRep) {
    if (FAILED(QorVynDisplayTree::MakeBag<QorVyn3DBagRep>(RepOf(m_rootRep), m_tree.sectionDressUpRep)))
      return E_UNEXPECTED;
    if (m_rootRep && VYN_NULL(RepOf(m_tree.sectionDressUpRep), "")) return E_UNEXPECTED;
  }
  return RebuildSectionDressUpContent();
}

HRESULT VYNE3DVisuAdapter::RebuildSectionDressUpContent() {
  if (!QorIVynCapture_var(GetCurrentCapture())) return S_OK;
  if (VYN_NULL(GetSectionDressUpRep(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildCappingRep(), "")) return E_UNEXPECTED;
  return BuildViewAnnotationsRep();
}

HRESULT VYNE3DVisuAdapter::FindSectionDressUp(QorBaseUnknown_var& oDressUp, const QorBaseUnknown_var& iCapture) {
  oDressUp = QorBaseUnknown_var();
  if (!iCapture) return S_OK;
  bool sectioned = QorIVynCaptureSection_var(iCapture) ? true : false;
  if (!sectioned) {
    if (QorIVynCaptureDetailAccess_var detail{iCapture}) {
      QorBaseUnknown_var parent;
      detail->GetParentCapture(parent);
      sectioned = QorIVynCaptureDetailPriv_var(parent) ? true : false;
    }
  }
  if (sectioned) oDressUp = QorVynSectionDressUpToolBox::RetrieveSectionDressUpFeature(iCapture);
  return S_OK;
}

bool VYNE3DVisuAdapter::IsCaptureSectionDressUp(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iDressUp) {
  QorBaseUnknown_var candidate;
  if (QorIVynCaptureClippingPriv_var clipping{iObject})
    clipping->GetClippingDressUpFeature(candidate);
  else if (QorIVynCaptureSectionPriv_var section{iObject})
    section->GetSectionDressUpFeature(candidate);
  const QorBaseUnknown* a = candidate ? candidate->GetImpl() : nullptr;
  const QorBaseUnknown* b = iDressUp ? iDressUp->GetImpl() : nullptr;
  return a == b;
}

HRESULT VYNE3DVisuAdapter::BuildCappingRep() {
  Forget(m_tree.cappingRep);
  if (s_sectioning.Value() < 1) return S_OK;
  const QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return S_OK;
  QorRep* sectionedRep = GetSectionedRep();
  if (!sectionedRep) return S_OK;
  Qor3DBagRep* sectioned = AsBag(sectionedRep);
  if (VYN_NULL(sectioned, "")) return E_UNEXPECTED;
  const int viewType = ViewTypeOf(capture);
  QorBaseUnknown_var dressUp;
  FindSectionDressUp(dressUp, capture);
  m_tree.SetSectionResult(nullptr);
  QorRep* capping = nullptr;
  if (!dressUp) {
    QorIVynCaptureSection_var section(capture);
    if (viewType != kDetailView && section) {
      QorMathPlane* plane = nullptr;
      QorVynSectionProfile profile;
      section->GetSectionGeometry(plane, profile);
      if (!plane) {
        QorIZebPosition3D_var position(capture);
        if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
        position->GetPlane(plane);
        if (VYN_NULL(plane, "")) return E_UNEXPECTED;
      }
      m_tree.SetSectionResult(new QorVynSectionResult);
      m_tree.sectionResult->SetCapture(capture->GetImpl());
      m_tree.sectionResult->SetSectionDressUpSpecMgr(nullptr);
      m_tree.sectionResult->SetParams(plane, profile, sectioned, 0, 0);
      delete plane;
      m_tree.sectionResult->Run();
      capping = m_tree.sectionResult->GetCappingRep();
    }
  } else if (QorIVynSectionDressUp_var(dressUp)) {
    if (QorIVisu_var visu = m_policy.DressUpVisuOf(dressUp)) capping = visu->GetRep();
  }
  if (capping) m_tree.cappingRep = QorRepWeakRef::Of(capping);
  if (m_tree.cappingRep && m_tree.sectionDressUpRep) {
    QorRep* bag = RepOf(m_tree.sectionDressUpRep);
    QorRep* cappingRep = RepOf(m_tree.cappingRep);
    if (VYN_NULL(bag, "") || VYN_NULL(cappingRep, "")) return E_UNEXPECTED;
    AddTo(bag, cappingRep);
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseCappingRep() {
  if (!m_tree.cappingRep) return S_OK;
  if (RepOf(m_tree.cappingRep)) {
    const QorBaseUnknown_var capture = GetCurrentCapture();
    if (!QorIVynCapture_var(capture)) return S_OK;
    if (!(s_cappingPerfo.Value() != 0 && ViewTypeOf(capture) == kDetailView)) {
      QorBaseUnknown_var dressUp;
      FindSectionDressUp(dressUp, capture);
      if (QorIVynSectionDressUp_var(dressUp)) {
        if (QorIVisu_var visu = m_policy.DressUpVisuOf(dressUp)) visu->UnreferenceRep();
      }
    }
  }
  Forget(m_tree.cappingRep);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildViewAnnotationsRep() {
  QorRep* dressUp = RepOf(m_tree.sectionDressUpRep);
  if (VYN_NULL(dressUp, "")) return E_UNEXPECTED;
  Forget(m_tree.viewAnnotationsRep);
  const QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return S_OK;
  // The bag is filled first and goes under the section dress-up bag only once it is complete; until
  // then the creation reference keeps it.
  QorVyn3DBagRep* bag = QorVyn3DBagRep::CreateRep();
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  struct Drop {
    QorRep* rep;
    ~Drop() { rep->Release(); }
  } drop{bag};
  m_tree.viewAnnotationsRep = QorRepWeakRef::Of(bag);
  if (VYN_NULL(m_tree.viewAnnotationsRep, "")) return E_UNEXPECTED;
  QorIVynCoreViewFeatAccess_var featAccess(capture);
  if (VYN_NULL(featAccess, "NULL handler")) return E_UNEXPECTED;
  QorISpecAttrAccess_var attributes(featAccess->GetCoreViewFeature());
  if (VYN_NULL(attributes, "NULL handler")) return E_UNEXPECTED;
  const QorISpecAttrKey_var key = attributes->GetAttrKey("ChildrenList");
  if (VYN_NULL(key, "")) return E_UNEXPECTED;
  const int count = attributes->GetListSize(key);
  for (int i = 1; i <= count; ++i) {
    const QorISpecObject_var child = attributes->GetSpecObject(key, i);
    if (!child) continue;
    if (VYN_FAILED_HR(QorZebVisuToolbox::Add3DVisuObject(QorBaseUnknown_var(child->GetImpl()), bag, false), ""))
      return E_UNEXPECTED;
  }
  AddTo(dressUp, bag);
  return S_OK;
}

// ---- release ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::ReleaseViewAnnotationsRep() {
  m_tree.ReleaseViewAnnotationsBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseSectionDressUpReps() {
  ReleaseViewAnnotationsRep();
  ReleaseCappingRep();
  m_tree.ReleaseSectionDressUpBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseSupportPlaneRep() {
  m_tree.ReleaseSupportPlaneBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseGhostBag() {
  m_tree.ReleaseGhostBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReleaseSubReps() {
  m_tree.ReleaseProductBag(m_policy.BorrowsDisplayBags());
  m_tree.ReleaseSectionedBag();
  m_tree.ReleaseClippedBag();
  ReleaseSupportPlaneRep();
  ReleaseSectionDressUpReps();
  // The ghost bag goes with the tree that holds it: its reference and its content are released here.
  ReleaseGhostBag();
  m_tree.ReleaseRootBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ResetRep() { return ReleaseSubReps(); }

void VYNE3DVisuAdapter::ReleaseContextRep() {
  if (!m_contextRepTaken) return;
  VYNIVisuAccess_var access(GetImpl());
  if (!access) return;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (VYN_NULL(cell, "")) return;
  m_contextRepTaken = false;
  cell->ReleaseContextRep();
}

void VYNE3DVisuAdapter::UnreferenceRep() {
  ReleaseContextRep();
  m_visuAccess.Reset();
  m_tree.Unreference();
  QorExtIVisu::UnreferenceRep();
}

// ---- filters ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::ClearFilters() {
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return S_OK;
  for (QorVisAnnotation* filter : {access->GetDisplayedElementsFilter(), access->GetPlaneObjectsFilter(),
                                   access->GetSecondaryDisplayedElementsFilter(),
                                   access->GetSecondaryPlaneObjectsFilter(), access->GetProductOccurrenceFilter()})
    if (filter) filter->Clear();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ClearSupportPlaneBag() {
  m_tree.ClearSupportPlaneBag();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::RemoveAllFilters() {
  m_tree.EmptyAllFilters();
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReapplySupportPlaneFilters() {
  Qor3DFilterBagRep* bag = AsFilterBag(RepOf(m_tree.supportPlaneRep));
  if (!bag) return S_OK;
  for (QorVisFilter* applied : {m_appliedDisplayedElementsFilter, m_appliedPlaneObjectsFilter})
    if (applied) bag->RemoveFilter(applied);
  m_appliedDisplayedElementsFilter = m_appliedPlaneObjectsFilter = nullptr;
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return S_OK;
  // A capture's own display takes the secondary pair, an annotation set's the primary one.
  const bool ownCapture = QorIVynCapture_var(GetImpl()) ? true : false;
  QorVisAnnotation* displayed =
      ownCapture ? access->GetSecondaryDisplayedElementsFilter() : access->GetDisplayedElementsFilter();
  QorVisAnnotation* objects = ownCapture ? access->GetSecondaryPlaneObjectsFilter() : access->GetPlaneObjectsFilter();
  if (displayed && (m_policy.AppliesEmptyDisplayedElementsFilter() || displayed->GetPathCount() > 0)) {
    bag->AddFilter(displayed);
    m_appliedDisplayedElementsFilter = displayed;
  }
  if (objects) {
    bag->AddFilter(objects);
    m_appliedPlaneObjectsFilter = objects;
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ReapplyProductFilters() {
  Qor3DFilterBagRep* bag = AsFilterBag(RepOf(m_tree.annotatedProductRep));
  if (!bag) return S_OK;
  for (QorVisFilter* applied : {m_appliedProductFilter, m_appliedProductOccurrenceFilter})
    if (applied) bag->RemoveFilter(applied);
  m_appliedProductFilter = m_appliedProductOccurrenceFilter = nullptr;
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return S_OK;
  QorVisAnnotation* product = access->GetProductFilter();
  if (product && product->GetPathCount() > 0) {
    bag->AddFilter(product);
    m_appliedProductFilter = product;
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::RemoveViewModeFilter() {
  m_tree.RemoveViewModeFilter();
  return S_OK;
}

int VYNE3DVisuAdapter::ReadViewMode(const QorBaseUnknown_var& iCapture) {
  QorIVynCaptureVisu_var visu(iCapture);
  int mode = 0;
  if (!visu || visu->GetViewMode(mode) != S_OK) return 0;
  return mode;
}

HRESULT VYNE3DVisuAdapter::MakeViewModeFilter(int iMode) { return m_tree.MakeViewModeFilter(iMode); }

HRESULT VYNE3DVisuAdapter::ReapplyClippedBagFilters() {
  const QorBaseUnknown_var capture = GetCurrentCapture();
  VYNIFilterAccess_var access(capture);
  m_tree.ReleaseBoxClippingFilter();
  RemoveViewModeFilter();
  if (const int mode = ReadViewMode(capture)) {
    if (FAILED(MakeViewModeFilter(mode))) return E_UNEXPECTED;
    if (Qor3DFilterBagRep* root = AsFilterBag(RepOf(m_rootRep))) root->AddFilter(m_tree.viewModeFilter);
  }
  // The clipping box of the capture cuts the clipped bag when it is defined and active.
  QorRep* clippedRep = RepOf(m_tree.clippedRep);
  QorRyxFMB3DBagRep* boxBag =
      clippedRep && clippedRep->IsAKindOf("QorRyxFMB3DBagRep") ? static_cast<QorRyxFMB3DBagRep*>(clippedRep) : nullptr;
  if (QorIVynCapture_var(capture) && QorIVynCaptureVisu_var(capture)) {
    QorIZeb3DBoxClipping_var box(capture);
    if (box && box->HasBoxObject() && box->GetBoxActivation() && boxBag)
      m_tree.boxClippingFilter = QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
          boxBag, capture, m_tree.boxClippingFilter, nullptr, QorMathTransformation(), capture, 1, 0);
  }
  if (boxBag && QorIVynCapture_var(capture)) boxBag->_scale = static_cast<float>(QorZebTolerances(capture).GetScale());
  if (Qor3DFilterBagRep* clipped = AsFilterBag(RepOf(m_tree.clippedRep))) {
    if (m_tree.appliedClippingFilter) clipped->RemoveFilter(m_tree.appliedClippingFilter);
    m_tree.appliedClippingFilter = access ? access->GetClippingFilter() : nullptr;
    if (m_tree.appliedClippingFilter) clipped->AddFilter(m_tree.appliedClippingFilter);
  }
  if (Qor3DFilterBagRep* sectioned = AsFilterBag(RepOf(m_tree.sectionedRep))) {
    if (m_tree.appliedSectionFilter) sectioned->RemoveFilter(m_tree.appliedSectionFilter);
    m_tree.appliedSectionFilter = access && s_sectioning.Value() >= 1 ? access->GetSectionFilter() : nullptr;
    if (m_tree.appliedSectionFilter) sectioned->AddFilter(m_tree.appliedSectionFilter);
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::SetGhostBagLook(bool iHidden) {
  QorRep* ghost = RepOf(m_tree.ghostBag);
  Qor3DFilterBagRep* bag =
      ghost && ghost->IsAKindOf("QorVyn3DBagRep") ? static_cast<Qor3DFilterBagRep*>(ghost) : nullptr;
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  unsigned char bytes[8];
  bag->GetGraphicAttributeSet(bytes);
  if (iHidden) {
    bag->SetPickMode(0);
    bag->SetLookMode(0);
    bag->SetInheritanceMode(0);
    bytes[3] = 0xFD;
  } else {
    bag->SetPickMode(1);
    bag->SetLookMode(1);
    bag->SetInheritanceMode(0x1004);
    bytes[3] = 0xFF;
    bytes[4] = 100;
    bytes[0] |= 0x80;
  }
  bag->SetGraphicAttributeSet(bytes);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::UpdateGhostBag(bool iRemoveOnly) {
  QorRep* ghostRep = RepOf(m_tree.ghostBag);
  Qor3DFilterBagRep* ghost =
      ghostRep && ghostRep->IsAKindOf("QorVyn3DBagRep") ? static_cast<Qor3DFilterBagRep*>(ghostRep) : nullptr;
  if (VYN_NULL(ghost, "")) return E_UNEXPECTED;
  QorSetShowMode(ghost, 1, 0);
  SetGhostBagLook(true);
  const QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return S_OK;
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (!session) session = QorIVynAnnotationSetSession_var(GetAnnotationSetSession());
  if (session && session->GetGhostMode() == 0) return S_OK;
  QorIVynCaptureClippingAccess_var clippingAccess(capture);
  if (VYN_NULL(clippingAccess, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var clipping;
  clippingAccess->GetClipping(clipping);
  if (!clipping) return S_OK;
  VYNIFilterAccess_var access(capture);
  if (!access || !m_policy.ClipsGhost()) return S_OK;
  if (iRemoveOnly) {
    if (m_tree.viewModeFilter) ghost->RemoveFilter(m_tree.viewModeFilter);
    if (m_tree.appliedReversedClippingFilter) ghost->RemoveFilter(m_tree.appliedReversedClippingFilter);
    m_tree.appliedReversedClippingFilter = nullptr;
    return S_OK;
  }
  if (const int mode = ReadViewMode(capture)) {
    if (FAILED(MakeViewModeFilter(mode))) return E_UNEXPECTED;
    ghost->AddFilter(m_tree.viewModeFilter);
  }
  QorSetShowMode(ghost, 0, 0);
  // The filter applied so far goes with the reset that follows: it leaves the bag first, so that no
  // pointer to a given-up filter stays behind when the new one is not made.
  if (m_tree.appliedReversedClippingFilter) ghost->RemoveFilter(m_tree.appliedReversedClippingFilter);
  m_tree.appliedReversedClippingFilter = nullptr;
  access->ResetReversedClippingFilter();
  if (QorVisFilter* reversed = access->GetReversedClippingFilter()) m_tree.appliedReversedClippingFilter = reversed;
  if (m_tree.appliedReversedClippingFilter) ghost->AddFilter(m_tree.appliedReversedClippingFilter);
  return SetGhostBagLook(false);
}

HRESULT VYNE3DVisuAdapter::UpdateFilters() {
  if (VYN_FAILED_HR(RemoveAllFilters(), "")) return E_UNEXPECTED;
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return S_OK;
  access->ResetDisplayedElementsFilter();
  access->ResetProductFilter();
  access->ResetPlaneObjectsFilter();
  access->ResetProductOccurrenceFilter();
  if (!IsRepComplete()) {
    ResetRep();
    // The rebuilt tree becomes the display's own representation, as one GiveRep builds would.
    if (QorRep* rebuilt = BuildRep()) {
      SetVisuRep(rebuilt);
      rebuilt->Release();
    }
  }
  return RefreshRep();
}

// ---- placement and measure -------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::PlaceRootBy2DPosition() {
  auto* bag = dynamic_cast<Qor3DBagRep*>(RepOf(m_rootRep));
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  QorMathTransformation transformation;
  if (VYN_FALSE(SUCCEEDED(ComputePosition2DTransformation(QorBaseUnknown_var(GetImpl()), transformation)), ""))
    return E_UNEXPECTED;
  SetBagMatrix(bag, transformation, false);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::ComputePosition2DTransformation(const QorBaseUnknown_var& iObject,
                                                           QorMathTransformation& oTransformation) {
  if (!iObject) return E_FAIL;
  QorIZebPosition2D_var position(iObject);
  if (!position) return S_FALSE;
  double x = 0.0, y = 0.0, a = 0.0, k = 1.0;
  if (VYN_FAILED_HR(position->Get2DObjectPosition(x, y), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Get2DObjectRotation(a), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(position->Get2DObjectScale(k), "")) return E_UNEXPECTED;
  const double c = std::cos(a) * k, s = std::sin(a) * k;
  const double coefficients[12] = {c, s, 0, -s, c, 0, 0, 0, k, x, y, 0};
  oTransformation.SetCoefficients(coefficients, 12);
  return S_OK;
}

void VYNE3DVisuAdapter::SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation, bool iInvert) {
  if (!iBag) return;
  QorMathTransformation copy = iTransformation;
  if (iInvert && VYN_FAILED_HR(iTransformation.ComputeInverse(copy), "")) return;
  double coefficients[12];
  if (VYN_FAILED_HR(copy.GetCoefficients(coefficients, 12), "")) return;
  QorMathTransformation matrix;
  matrix.SetCoefficients(coefficients, 12);
  iBag->SetMatrix(matrix);
}

HRESULT VYNE3DVisuAdapter::ComputeBoundingBox(QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax) {
  if (!iRep) return S_FALSE;
  if (iRep->GetDimension() != 3) return E_FAIL;
  Qor3DBoundingBoxRender render{QorMathTransformation()};
  render.Draw(static_cast<Qor3DRep*>(iRep));
  return render.GetBoundingBox(oMin, oMax);
}

HRESULT VYNE3DVisuAdapter::ComputeViewBoxClipping(QorMathPointf& ioMin, QorMathPointf& ioMax) {
  Qor3DBagRep* temporary = Qor3DBagRep::CreateRep();
  if (VYN_NULL(temporary, "")) return E_UNEXPECTED;
  struct Drop {
    Qor3DBagRep* bag;
    ~Drop() { bag->Destroy(); }
  } drop{temporary};
  QorIVynView3DPosition_var position(GetImpl());
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  QorMathTransformation matrix;
  if (VYN_FAILED_HR(position->Get3DMatrix(matrix), "")) return E_UNEXPECTED;
  SetBagMatrix(temporary, matrix, true);

  bool measured = false;
  bool empty = false;
  if (QorRep* clipped = GetClippedRep(); AsBag(clipped)) {
    temporary->AddChild(clipped);
    ComputeBoundingBox(temporary, ioMin, ioMax);
    temporary->RemoveChild(clipped);
    measured = true;
  }
  QorMathPointf extentMin(0, 0, 0), extentMax(0, 0, 0);
  if (QorVynClippingToolsBox::GetClippingExtent(QorBaseUnknown_var(GetImpl()), extentMin, extentMax) == S_OK &&
      measured) {
    ioMin.x = std::max(ioMin.x, extentMin.x);
    ioMin.y = std::max(ioMin.y, extentMin.y);
    ioMax.x = std::min(ioMax.x, extentMax.x);
    ioMax.y = std::min(ioMax.y, extentMax.y);
    if (ioMin.x > ioMax.x || ioMin.y > ioMax.y) {
      // No overlap: the clipped content shows nothing, an empty box rather than an inverted one.
      ioMin.x = ioMin.y = ioMax.x = ioMax.y = 0.0f;
      empty = true;
    }
  }
  if (QorRep* planes = GetSupportPlaneRep(); AsBag(planes)) {
    temporary->AddChild(planes);
    QorMathPointf planesMin(0, 0, 0), planesMax(0, 0, 0);
    ComputeBoundingBox(temporary, planesMin, planesMax);
    temporary->RemoveChild(planes);
    const float extent = std::fabs(planesMin.y - planesMax.y) + std::fabs(planesMin.x - planesMax.x);
    if (extent > 0.0001f) {
      if (empty) {
        ioMin.x = planesMin.x, ioMin.y = planesMin.y, ioMax.x = planesMax.x, ioMax.y = planesMax.y;
      } else {
        ioMin.x = std::min(ioMin.x, planesMin.x);
        ioMin.y = std::min(ioMin.y, planesMin.y);
        ioMax.x = std::max(ioMax.x, planesMax.x);
        ioMax.y = std::max(ioMax.y, planesMax.y);
      }
    }
  }
  return S_OK;
}
