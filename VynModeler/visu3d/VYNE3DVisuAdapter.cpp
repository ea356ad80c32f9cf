/*
 * Builds, refreshes and releases the tree of 3D bags that displays an annotated product with its
 * support planes and section content. BuildRep makes the product bag first, then a root over a
 * clipped bag, over a sectioned bag, over the product; the support-plane and ghost bags hang
 * beside the clipped one. RefreshRep re-applies the filters and then places the product in the
 * sectioned bag or in the parking, depending on the view type. Building, getters and release all
 * share the references in m_tree, while m_policy decides what is borrowed from the display and
 * where the getters fall back. The context rep comes from the background cell and goes back
 * through ReleaseContextRep.
 */
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"
#include "frame/QorVynVisuTraces.h"

#include "QorI3DGeoVisu.h"
#include "QorIMBDView.h"
#include "QorIModelEvents.h"
#include "QorIVynAnnotationSet.h"
#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynCaptureVisu.h"
#include "QorIVynLayoutSession.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorVisManager.h"
#include "QorVyn3DBagReps.h"
#include "QorWxnBgndEmbeddedCell.h"
#include "QorZebVisuEventsToolbox.h"
#include "VYNI3DVisu.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(VYNE3DVisuAdapter, TypeOfClass_DataExtension, QorExtIVisu, "QorNull")

static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");
// At 0 the support-plane bag takes the rep of each view's own visualisation; at any other value
// the background cell supplies it through AddMBD.
static QorVynSetting s_mbdCell("VYN_MBD_CELL");

namespace {

// Static functions of the tree under short names, so the building steps below call them without an
// object.
constexpr auto AsBag = &QorVynDisplayTree::AsBag;
constexpr auto AddTo = &QorVynDisplayTree::AddTo;
constexpr auto RemoveFrom = &QorVynDisplayTree::RemoveFrom;

}  // namespace

// The plane-objects option is read at the first build: while the extension is being made it is not
// yet bound to its component, so a query from the constructor would not reach the capture.
VYNE3DVisuAdapter::VYNE3DVisuAdapter(QorVynDisplayPolicy iPolicy) : m_policy(iPolicy) {}

// The filters go first, while the bags are still referenced, and ForgetBags comes last because the
// release steps before it still work through the tree. The context rep is given back before
// m_visuAccess is reset.
VYNE3DVisuAdapter::~VYNE3DVisuAdapter() {
  VynVisuTrace(0, "VYNE3DVisuAdapter::~VYNE3DVisuAdapter");
  m_tree.ReleaseOwnedFilters();
  ReleaseSubReps();
  ReleaseContextRep();
  m_visuAccess.Reset();
  m_tree.ForgetBags();
}

// Gives -1 when the object is not a capture, the same value RefreshRep uses when no capture is
// shown.
int VYNE3DVisuAdapter::ViewTypeOf(const QorBaseUnknown_var& iCapture) {
  QorIVynCapture_var capture(iCapture);
  return capture ? static_cast<int>(capture->GetViewType()) : -1;
}

QorRep* VYNE3DVisuAdapter::RepOf(const QorRepWeakRef* iReference) { return QorVynDisplayTree::RepOf(iReference); }

void VYNE3DVisuAdapter::Forget(QorRepWeakRef*& ioReference) { QorVynDisplayTree::Forget(ioReference); }

// ---- context ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) {
  // Implementation objects are compared, not handles, since two handles to one object may point to
  // different interfaces of it. Setting the same set again therefore keeps the tree; only a real
  // change, to or from null included, reaches ResetRep.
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

// The father is held weakly and, unlike the annotation set, a change of it leaves the built tree
// alone.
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

// For a capture, or an instance that has one, the session is the stored set itself when it has the
// session interface, else the current annotation set of the stored layout. In every other case the
// object itself is returned, which need not be a session, so callers must test the interface they
// need.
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

// Looks at the object itself, then the stored set, then the current capture of the session. The
// stored set is returned without a check that it is a capture, so a non-null result proves
// nothing: callers convert it to QorIVynCapture_var before they rely on it.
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

// Answers with the object's own rep first and consults the policy only when there is none. The
// comparison of implementation objects stops the annotation-set branch from calling the same
// getter on this object again, which would recurse without end. A rep obtained by fall-back
// belongs to another display's tree.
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
// Only these three getters fall back; the plain ones after them answer for this tree alone. Code
// that must know whether this object has its own bag has to use RepOf on the field instead.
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

// Only the policy is replaced; bags already built stay as they are. Set this before BuildRep for
// it to decide which bags are borrowed, and note that ReleaseSubReps reads the policy again when
// the tree is released.
HRESULT VYNE3DVisuAdapter::SetPrintContext(bool iPrint) {
  m_policy = m_policy.Printing(iPrint);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::SetInLayoutContext(bool iInLayoutContext) {
  m_policy = m_policy.InLayoutContext(iInLayoutContext);
  return S_OK;
}

bool VYNE3DVisuAdapter::IsRepComplete() {
  // These four must be this object's own, so they are read from the fields, with no fall-back.
  if (!RepOf(m_rootRep) || !RepOf(m_tree.clippedRep) || !RepOf(m_tree.sectionedRep) ||
      !RepOf(m_tree.supplementalGeometryRep))
    return false;
  // Support planes and product are asked for through the getters, so a rep found by fall-back
  // counts as present.
  if (!GetSupportPlaneRep() || !GetAnnotatedProductRep() || !m_parking) return false;
  QorBaseUnknown_var capture = GetCurrentCapture();
  if (!QorIVynCapture_var(capture)) return true;
  // An unset reference means the bag was not built, which is acceptable; a reference that is set
  // but yields no rep means the bag has died, so the tree must be rebuilt.
  if (m_tree.sectionDressUpRep && !RepOf(m_tree.sectionDressUpRep)) return false;
  if (m_tree.viewAnnotationsRep && !RepOf(m_tree.viewAnnotationsRep)) return false;
  // Capping is required only of a section view with the sectioning setting at 1 or more; with the
  // setting at 0 the same view is complete without it.
  if (ViewTypeOf(capture) == kSectionView && s_sectioning.Value() >= 1 && !RepOf(m_tree.cappingRep)) return false;
  return true;
}

// ---- building --------------------------------------------------------------------------------------

QorRep* VYNE3DVisuAdapter::BuildRep() {
  // The product bag comes first because BuildRootRep, by way of BuildSectionedRep, places it under
  // the sectioned bag.
  if (VYN_FAILED_HR(BuildAnnotatedProductRep(), "")) return nullptr;
  if (VYN_FAILED_HR(BuildRootRep(), "")) return nullptr;
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return nullptr;
  m_tree.HandOutRoot();  // the caller's now
  return root;
}

HRESULT VYNE3DVisuAdapter::BuildAnnotatedProductRep() {
  // Makes the call repeatable: BuildSectionedRep calls this again after BuildRep has, and a second
  // bag would also take the context rep a second time.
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
  // No background cell is not an error here, the product simply has no context rep.
  // BuildSupportPlaneContent is stricter and fails the build without a cell.
  if (!cell) return S_OK;
  // Set before the call, so the cell's ReleaseContextRep is owed even when AddRefContextRep hands
  // back null.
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
  // The parking must exist before RefreshRep runs, since the product is moved there for note and
  // cut views.
  if (FAILED(m_tree.MakeParking())) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildClippedRep(), "")) return E_UNEXPECTED;
  // A print picture that stopped at a bag its display has filled shows the display's product: the
  // product bag made for the print went nowhere, so it goes now and the context rep is given back.
  if (m_tree.unplacedProduct) {
    // The children are detached first, so the context rep has left the bag before the bag goes and
    // before ReleaseContextRep hands it back to the cell.
    if (Qor3DBagRep* product = AsBag(RepOf(m_tree.annotatedProductRep))) product->RemoveAllChildren();
    PlaceProduct();
    Forget(m_tree.annotatedProductRep);
    ReleaseContextRep();
  }
  if (VYN_FAILED_HR(BuildSupportPlaneRep(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(BuildGhostBag(), "")) return E_UNEXPECTED;
  // Comes last because it needs the sectioned bag, the product and the parking in place, and fails
  // if one it expects is absent.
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
    // A filled display bag already contains its own sectioned bag and product, so building stops
    // here. With, say, 3 children in the display's bag, BuildSectionedRep is not called, and
    // BuildRootRep then finds the product bag still unplaced and discards it.
    if (!AsBag(bag) || bag->GetChildCount() > 0) return S_OK;
  } else if (FAILED(QorVynDisplayTree::MakeBag<QorRyxFMB3DBagRep>(root, m_tree.clippedRep))) {
    return E_UNEXPECTED;
  }
  if (VYN_NULL(GetClippedRep(), "")) return E_UNEXPECTED;
  return BuildSectionedRep();
}

// Repeats the pattern of BuildClippedRep one level down: borrow the display's bag for a print,
// else make one, then put the product in it.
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
  // Returns at once when BuildRep has already made the product bag.
  if (FAILED(BuildAnnotatedProductRep())) return E_UNEXPECTED;
  if (m_tree.annotatedProductRep) {
    QorRep* product = RepOf(m_tree.annotatedProductRep);
    if (VYN_NULL(product, "")) return E_UNEXPECTED;
    // The sectioned bag must hold the product before PlaceProduct is called, because until then
    // the product lives only by its creation reference.
    AddTo(sectioned, product);
    PlaceProduct();
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildSupportPlaneRep() {
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  Forget(m_tree.supportPlaneRep);
  // This field is an alias of supportPlaneRep, set at the end of BuildSupportPlaneContent, so it
  // is cleared without a Forget: the one reference behind both has just been forgotten.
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
  // A view without a visualisation or a rep is passed over on this branch. On the other, objects
  // that are not MBD views are skipped, but a failing AddMBD ends the whole build.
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
  // Supplemental geometries share the support-plane bag, so both fields hold the same reference
  // from here on. Release it through one of them only.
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
    // An object in the list that is not a supplemental geometry fails the build, whereas one that
    // merely has no 3D visualisation is skipped by the next test.
    if (VYN_NULL(QorIVynSupplementalGeometry_var(geometry), "NULL handler")) return E_UNEXPECTED;
    if (!QorI3DGeoVisu_var(geometry)) continue;
    QorRep* rep = nullptr;
    if (VYN_FAILED_HR(cell->AddSupplementalGeometry(geometry, rep), "")) return E_UNEXPECTED;
    AddTo(bag, rep);
    // Made only for geometries that were added to the bag, so skipped ones get no connection to
    // the session.
    QorZebVisuEventsToolbox::Connect(session->GetImpl(), geometry->GetImpl());
  }
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::BuildGhostBag() {
  QorRep* root = RepOf(m_rootRep);
  if (VYN_NULL(root, "")) return E_UNEXPECTED;
  // Lets go of an earlier ghost bag before MakeBag writes a new reference into the same field.
  ReleaseGhostBag();
  if (FAILED(QorVynDisplayTree::MakeBag<QorVyn3DBagRep>(root, m_tree.ghostBag))) return E_UNEXPECTED;
  return ApplyGhostMode();
}

HRESULT VYNE3DVisuAdapter::ApplyGhostMode() {
  QorIVynAnnotationSetSession_var session(GetImpl());
  if (!session) session = QorIVynAnnotationSetSession_var(GetAnnotationSetSession());
  // Having no session, or a ghost mode of 0, is the normal case: the ghost bag stays in the tree,
  // empty.
  if (!session || session->GetGhostMode() == 0) return S_OK;
  QorRep* ghost = RepOf(m_tree.ghostBag);
  if (VYN_NULL(ghost, "")) return E_UNEXPECTED;
  // The product is added here without being removed from the sectioned bag, so it can have both as
  // parents at once.
  if (QorRep* product = GetAnnotatedProductRep()) AddTo(ghost, product);
  QorSetShowMode(ghost, 1, 0);
  return S_OK;
}

HRESULT VYNE3DVisuAdapter::RefreshRep() {
  if (VYN_FAILED_HR(ReapplySupportPlaneFilters(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(ReapplyProductFilters(), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(ReapplyClippedBagFilters(), "")) return E_UNEXPECTED;
  // The section reps are dropped on each refresh and built again further down, only when a capture
  // is shown and it is not a note view.
  if (VYN_FAILED_HR(ReleaseSectionDressUpReps(), "")) return E_UNEXPECTED;
  // A print picture showing the bags its display has filled has no product of its own; the display's
  // product stays where the display put it.
  const bool ownProduct = !m_policy.BorrowsDisplayBags() || RepOf(m_tree.annotatedProductRep);
  QorRep* sectioned = GetSectionedRep();
  QorRep* product = ownProduct ? GetAnnotatedProductRep() : nullptr;
  // The product is required only when this tree has its own; a print that borrows filled bags goes
  // on with product null, and the moves below are skipped.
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
    // The reverse order of the note-view case for the same reason: the product joins the sectioned
    // bag before it leaves the parking, so it has a parent throughout. This also brings it back
    // after an earlier note or cut view parked it.
    AddTo(sectioned, product);
    m_parking->RemoveChild(product);
  }
  if (shown) {
    if (VYN_FAILED_HR(BuildSectionDressUpRep(), "")) return E_UNEXPECTED;
    // A cut view shows its section reps without the product, so the product is parked once
    // BuildSectionDressUpRep has run with it still in the sectioned bag.
    if (viewType == kCutView && product) {
      m_parking->AddChild(product);
      RemoveFrom(sectioned, product);
    }
  }
  return S_OK;
}

// ---- release ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::ReleaseViewAnnotationsRep() {
  m_tree.ReleaseViewAnnotationsBag();
  return S_OK;
}

// The view annotations and the capping go before the section dress-up bag itself.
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

// Releases from the innermost bag outwards, product, sectioned, clipped, with the root last, after
// everything that hangs under it. The context rep is not touched: callers that also end the
// display call ReleaseContextRep themselves.
HRESULT VYNE3DVisuAdapter::ReleaseSubReps() {
  // The tree is told whether the policy borrows display bags, since a print may be showing a
  // product that belongs to the display.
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
  // The flag pairs each taking with one giving back, so the destructor may call this after
  // UnreferenceRep without releasing twice. If the access cannot be had or the cell is null, the
  // flag stays set and a later call can still do it.
  if (!m_contextRepTaken) return;
  VYNIVisuAccess_var access(GetImpl());
  if (!access) return;
  QorWxnBgndEmbeddedCell* cell = access->GetBackgroundEmbeddedCell();
  if (VYN_NULL(cell, "")) return;
  m_contextRepTaken = false;
  cell->ReleaseContextRep();
}

// The context rep is given back while the tree is still referenced, and the base class runs last,
// once this class has let go of its own references.
void VYNE3DVisuAdapter::UnreferenceRep() {
  ReleaseContextRep();
  m_visuAccess.Reset();
  m_tree.Unreference();
  QorExtIVisu::UnreferenceRep();
}
