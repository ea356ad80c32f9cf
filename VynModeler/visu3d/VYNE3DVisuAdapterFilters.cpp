// The filter steps of the 3D visualisation adapter: the capture's filters put on the bags of the
// display tree and taken off again, the view mode, the clipping box and the ghost look.
#include "visu3d/VYNE3DVisuAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynSettings.h"

#include "QorIVynAnnotationSetSession.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureVisu.h"
#include "QorIZeb3DBoxClipping.h"
#include "QorVyn3DBagReps.h"
#include "QorZeb3DClippingPrivateToolbox.h"
#include "QorZebTolerances.h"
#include "VYNIFilterAccess.h"

// Read when the section filter is chosen: from 1 up the capture's section filter is applied, while
// a value of 0 leaves the sectioned bag without one.
static QorVynSetting s_sectioning("QOR_NTOQ_SECTIONING");

namespace {
constexpr auto AsFilterBag = &QorVynDisplayTree::AsFilterBag;
}  // namespace

// ---- filters ---------------------------------------------------------------------------------------

HRESULT VYNE3DVisuAdapter::ClearFilters() {
  VYNIFilterAccess_var access(GetCurrentCapture());
  // No filter access means no capture filters to empty, which counts as success, as in the other
  // steps of this file.
  if (!access) return S_OK;
  // Empties the contents of these five filters but leaves the filter objects where they are on the
  // bags. The product, clipping and section filters are not in the list.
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
  // Takes off the filters remembered from the last call rather than those of the current capture.
  // If the current capture has changed since, its filters are not the ones on the bag, and the old
  // ones would stay behind.
  for (QorVisFilter* applied : {m_appliedDisplayedElementsFilter, m_appliedPlaneObjectsFilter})
    if (applied) bag->RemoveFilter(applied);
  // Forgotten before the early return below, so that a later call does not try to remove them a
  // second time.
  m_appliedDisplayedElementsFilter = m_appliedPlaneObjectsFilter = nullptr;
  VYNIFilterAccess_var access(GetCurrentCapture());
  if (!access) return S_OK;
  // A capture's own display takes the secondary pair, an annotation set's the primary one.
  const bool ownCapture = QorIVynCapture_var(GetImpl()) ? true : false;
  QorVisAnnotation* displayed =
      ownCapture ? access->GetSecondaryDisplayedElementsFilter() : access->GetDisplayedElementsFilter();
  QorVisAnnotation* objects = ownCapture ? access->GetSecondaryPlaneObjectsFilter() : access->GetPlaneObjectsFilter();
  // An empty displayed-elements filter goes on the bag only when the policy asks for it. Without
  // that, a filter with 0 paths leaves the bag unfiltered, and one with 1 path or more is added.
  if (displayed && (m_policy.AppliesEmptyDisplayedElementsFilter() || displayed->GetPathCount() > 0)) {
    bag->AddFilter(displayed);
    m_appliedDisplayedElementsFilter = displayed;
  }
  // Unlike the filter above, this one goes on even while it has no path, so paths added to it
  // later find it in place.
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
  // A product filter with no path is left off, so the product bag is then shown without it.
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

// Returns 0 both for a capture without a mode and for one whose mode cannot be read. Callers treat
// 0 as "make no view mode filter".
int VYNE3DVisuAdapter::ReadViewMode(const QorBaseUnknown_var& iCapture) {
  QorIVynCaptureVisu_var visu(iCapture);
  int mode = 0;
  if (!visu || visu->GetViewMode(mode) != S_OK) return 0;
  return mode;
}

HRESULT VYNE3DVisuAdapter::MakeViewModeFilter(int iMode) { return m_tree.MakeViewModeFilter(iMode); }

// Brings the root, clipped and sectioned bags in line with the current capture. The old box and
// view mode filters go first, so a capture that has neither ends up without them.
HRESULT VYNE3DVisuAdapter::ReapplyClippedBagFilters() {
  const QorBaseUnknown_var capture = GetCurrentCapture();
  VYNIFilterAccess_var access(capture);
  m_tree.ReleaseBoxClippingFilter();
  RemoveViewModeFilter();
  if (const int mode = ReadViewMode(capture)) {
    // A failure here leaves before the clipping and section filters are exchanged, so the two bags
    // below keep what they had.
    if (FAILED(MakeViewModeFilter(mode))) return E_UNEXPECTED;
    // Added to the root bag, so that the mode reaches the whole tree and not one branch.
    if (Qor3DFilterBagRep* root = AsFilterBag(RepOf(m_rootRep))) root->AddFilter(m_tree.viewModeFilter);
  }
  // The clipping box of the capture cuts the clipped bag when it is defined and active.
  QorRep* clippedRep = RepOf(m_tree.clippedRep);
  // The cast is made after the kind check. A clipped bag of another kind gives null, which skips
  // both the clipping box and the scale but not the clipping filter further down.
  QorRyxFMB3DBagRep* boxBag =
      clippedRep && clippedRep->IsAKindOf("QorRyxFMB3DBagRep") ? static_cast<QorRyxFMB3DBagRep*>(clippedRep) : nullptr;
  if (QorIVynCapture_var(capture) && QorIVynCaptureVisu_var(capture)) {
    QorIZeb3DBoxClipping_var box(capture);
    if (box && box->HasBoxObject() && box->GetBoxActivation() && boxBag)
      m_tree.boxClippingFilter = QorZeb3DClippingPrivateToolbox::Create3DBoxClipping(
          boxBag, capture, m_tree.boxClippingFilter, nullptr, QorMathTransformation(), capture, 1, 0);
  }
  // The bag takes the capture's scale even when no clipping box is active.
  if (boxBag && QorIVynCapture_var(capture)) boxBag->_scale = static_cast<float>(QorZebTolerances(capture).GetScale());
  if (Qor3DFilterBagRep* clipped = AsFilterBag(RepOf(m_tree.clippedRep))) {
    // The exchange runs in a fixed order: remove the remembered filter, remember the new one, add
    // it. Without filter access the new one is null and the bag stays without a clipping filter.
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
  // Checked before anything is read, so the attribute bytes below come from a real bag.
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  unsigned char bytes[8];
  // Reads the current attributes first, because all eight bytes are written back below and those
  // not set here have to keep their value.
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
    // Sets the top bit and keeps the other seven: 0x01 becomes 0x81.
    bytes[0] |= 0x80;
  }
  bag->SetGraphicAttributeSet(bytes);
  return S_OK;
}

// Starts by hiding the ghost and shows it again once every condition is met, so each early return
// on the way leaves it hidden.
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
  // A display without a session of its own falls back on that of the annotation set.
  if (!session) session = QorIVynAnnotationSetSession_var(GetAnnotationSetSession());
  // Only a session that says 0 switches the ghost off; when there is no session at all, the work
  // goes on.
  if (session && session->GetGhostMode() == 0) return S_OK;
  QorIVynCaptureClippingAccess_var clippingAccess(capture);
  if (VYN_NULL(clippingAccess, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var clipping;
  clippingAccess->GetClipping(clipping);
  if (!clipping) return S_OK;
  VYNIFilterAccess_var access(capture);
  if (!access || !m_policy.ClipsGhost()) return S_OK;
  // Removal stops here, with the ghost still hidden and no reversed filter remembered.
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
  // The ghost is made visible only now, after a failure to make the view mode filter can no longer
  // end the method.
  QorSetShowMode(ghost, 0, 0);
  // The filter applied so far goes with the reset that follows: it leaves the bag first, so that no
  // pointer to a given-up filter stays behind when the new one is not made.
  if (m_tree.appliedReversedClippingFilter) ghost->RemoveFilter(m_tree.appliedReversedClippingFilter);
  m_tree.appliedReversedClippingFilter = nullptr;
  // Reset before asking, so that the filter fetched next is made for the clipping as it is now.
  access->ResetReversedClippingFilter();
  if (QorVisFilter* reversed = access->GetReversedClippingFilter()) m_tree.appliedReversedClippingFilter = reversed;
  if (m_tree.appliedReversedClippingFilter) ghost->AddFilter(m_tree.appliedReversedClippingFilter);
  return SetGhostBagLook(false);
}

// Takes the filters off the bags, resets four of the capture's filters and refreshes. An
// incomplete representation is rebuilt in between, so that the refresh works on a whole tree.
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
      // BuildRep hands over a reference. It is given up only after SetVisuRep, so that the tree is
      // not lost before the display has it.
      rebuilt->Release();
    }
  }
  return RefreshRep();
}
