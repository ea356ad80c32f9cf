/*
 * Builds up and takes down the bags, filters and section result behind one display. Bags are
 * reached through weak references that RepOf resolves, so a bag that has gone reads as null and
 * the release methods then merely clear their fields. HoldRoot and HoldProduct keep a creation
 * reference until ClaimRoot or PlaceProduct gives it up. The branch releases empty a bag first and
 * forget its weak reference last, because the steps before still need it.
 */
#include "visu3d/QorVynDisplayTree.h"

#include "QorVisClippingFilters.h"
#include "QorVynSectionResult.h"

#include <vector>

QorVynDisplayTree::~QorVynDisplayTree() {
  ReleaseOwnedFilters();
  ForgetBags();
  ClaimRoot();
  PlaceProduct();
  DropParking();
}

// ---- bags ------------------------------------------------------------------------------------------

QorRep* QorVynDisplayTree::RepOf(const QorRepWeakRef* iReference) {
  return iReference ? iReference->GetRep() : nullptr;
}

// Nulls the caller's field as well, so a second call on it does not release the weak reference
// twice.
void QorVynDisplayTree::Forget(QorRepWeakRef*& ioReference) {
  if (ioReference) ioReference->Release();
  ioReference = nullptr;
}

Qor3DBagRep* QorVynDisplayTree::AsBag(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor3DBagRep") ? static_cast<Qor3DBagRep*>(iRep) : nullptr;
}

Qor3DFilterBagRep* QorVynDisplayTree::AsFilterBag(QorRep* iRep) {
  return iRep && iRep->IsAKindOf("Qor3DFilterBagRep") ? static_cast<Qor3DFilterBagRep*>(iRep) : nullptr;
}

HRESULT QorVynDisplayTree::AddTo(QorRep* iBag, QorRep* iChild) {
  Qor3DBagRep* bag = AsBag(iBag);
  if (!bag || !iChild) return E_INVALIDARG;
  return bag->AddChild(iChild);
}

// Silent on null or a non-bag, so the release methods can pass RepOf(rootRep) even after the root
// has gone.
void QorVynDisplayTree::RemoveFrom(QorRep* iBag, QorRep* iChild) {
  if (Qor3DBagRep* bag = AsBag(iBag); bag && iChild) bag->RemoveChild(iChild);
}

// ---- the root, the product bag and the parking bag -------------------------------------------------

void QorVynDisplayTree::HoldRoot(QorRep* iRoot) {
  Forget(rootRep);
  rootRep = QorRepWeakRef::Of(iRoot);
  unclaimedRoot = iRoot;
}

// Destroys the root when nothing else holds it, so a bag must have taken it before this is called.
// PlaceProduct follows the same rule for the product bag.
void QorVynDisplayTree::ClaimRoot() {
  if (unclaimedRoot) unclaimedRoot->Release();
  unclaimedRoot = nullptr;
}

void QorVynDisplayTree::HoldProduct(QorRep* iProduct) {
  annotatedProductRep = QorRepWeakRef::Of(iProduct);
  unplacedProduct = iProduct;
}

void QorVynDisplayTree::PlaceProduct() {
  if (unplacedProduct) unplacedProduct->Release();
  unplacedProduct = nullptr;
}

HRESULT QorVynDisplayTree::MakeParking() {
  if (VYN_FALSE(!parking, "")) return E_UNEXPECTED;
  parking = Qor3DBagRep::CreateRep();
  if (VYN_NULL(parking, "")) return E_UNEXPECTED;
  return S_OK;
}

void QorVynDisplayTree::DropParking() {
  if (parking) parking->Destroy();
  parking = nullptr;
}

// ---- filters ---------------------------------------------------------------------------------------

HRESULT QorVynDisplayTree::MakeViewModeFilter(int iMode) {
  // A filter already made is set anew, not replaced, so bags carrying it need no change: mode 2
  // and then mode 3 leave the same pointer, now at 3.
  if (!viewModeFilter) viewModeFilter = QorVisRepViewModeFilter::Create(iMode);
  if (VYN_NULL(viewModeFilter, "")) return E_UNEXPECTED;
  static_cast<QorVisRepViewModeFilter*>(viewModeFilter)->SetRepViewMode(iMode);
  return S_OK;
}

// Finds the bags through the weak references, so it has to run before rootRep and ghostBag are
// forgotten if the filter is to leave them.
void QorVynDisplayTree::RemoveViewModeFilter() {
  if (!viewModeFilter) return;
  if (Qor3DFilterBagRep* root = AsFilterBag(RepOf(rootRep))) root->RemoveFilter(viewModeFilter);
  // The ghost bag carries the same filter: it leaves that bag too, so no stale mode stays behind.
  if (Qor3DFilterBagRep* ghost = AsFilterBag(RepOf(ghostBag))) ghost->RemoveFilter(viewModeFilter);
  viewModeFilter->Release();
  viewModeFilter = nullptr;
}

void QorVynDisplayTree::ReleaseBoxClippingFilter() {
  if (!boxClippingFilter) return;
  if (Qor3DFilterBagRep* clipped = AsFilterBag(RepOf(clippedRep))) clipped->RemoveFilter(boxClippingFilter);
  boxClippingFilter->Release();
  boxClippingFilter = nullptr;
}

void QorVynDisplayTree::SetSectionResult(QorVynSectionResult* iResult) {
  // The old result goes first: passing the one already held needs a further reference, or this
  // release may destroy it before it is stored.
  if (sectionResult) sectionResult->Release();
  sectionResult = iResult;
}

// Gives up the references without taking the filters off a bag; RemoveViewModeFilter and
// ReleaseBoxClippingFilter do that part.
void QorVynDisplayTree::ReleaseOwnedFilters() {
  if (viewModeFilter) viewModeFilter->Release();
  if (boxClippingFilter) boxClippingFilter->Release();
  viewModeFilter = boxClippingFilter = nullptr;
  SetSectionResult(nullptr);
}

// Goes through the five bags listed, not the root. The view-mode and clipping-box filters leave
// these bags too, but the tree still owns them.
void QorVynDisplayTree::EmptyAllFilters() {
  for (QorRepWeakRef* bag : {supportPlaneRep, annotatedProductRep, clippedRep, sectionedRep, ghostBag})
    if (Qor3DFilterBagRep* filterBag = AsFilterBag(RepOf(bag))) filterBag->EmptyFilters();
  // These filters belong to the access, so the records are cleared with the bags: a later release
  // would otherwise try to take off a filter that may be gone.
  appliedDisplayedElementsFilter = appliedProductFilter = appliedPlaneObjectsFilter = nullptr;
  appliedProductOccurrenceFilter = appliedSecondaryDisplayedElementsFilter = nullptr;
  appliedSectionFilter = appliedClippingFilter = appliedReversedClippingFilter = nullptr;
}

void QorVynDisplayTree::ClearSupportPlaneBag() {
  if (Qor3DFilterBagRep* bag = AsFilterBag(RepOf(supportPlaneRep))) {
    bag->EmptyFilters();
    bag->RemoveAllChildren();
  }
  appliedDisplayedElementsFilter = appliedPlaneObjectsFilter = nullptr;
  appliedSecondaryDisplayedElementsFilter = nullptr;
}

// ---- releasing the branches ------------------------------------------------------------------------

void QorVynDisplayTree::ReleaseProductBag(bool iLeaveBorrowedBags) {
  if (QorRep* product = RepOf(annotatedProductRep)) {
    if (Qor3DFilterBagRep* bag = AsFilterBag(product)) {
      if (appliedProductFilter) bag->RemoveFilter(appliedProductFilter);
      if (appliedProductOccurrenceFilter) bag->RemoveFilter(appliedProductOccurrenceFilter);
      bag->RemoveAllChildren();
    }
    if (iLeaveBorrowedBags) {
      product->AddRef();  // alive until the last bag is left
      // Copied before the loop, since taking the product out changes its parents. With the product
      // in the sectioned bag, the parking bag and one borrowed bag, just the borrowed one loses
      // it.
      const std::vector<QorRep*> parents = product->GetParents();
      for (QorRep* parent : parents)
        if (parent != RepOf(sectionedRep) && parent != RepOf(ghostBag) && parent != parking)
          RemoveFrom(parent, product);
      product->Release();
    }
  }
  appliedProductFilter = appliedProductOccurrenceFilter = nullptr;
  // Comes after the emptying above, because a product that no bag took lives by this reference
  // alone.
  PlaceProduct();
  Forget(annotatedProductRep);
}

void QorVynDisplayTree::ReleaseSectionedBag() {
  if (Qor3DFilterBagRep* bag = AsFilterBag(RepOf(sectionedRep))) bag->EmptyFilters(), bag->RemoveAllChildren();
  appliedSectionFilter = nullptr;
  Forget(sectionedRep);
}

void QorVynDisplayTree::ReleaseClippedBag() {
  if (QorRep* clipped = RepOf(clippedRep)) {
    if (Qor3DFilterBagRep* bag = AsFilterBag(clipped)) bag->EmptyFilters(), bag->RemoveAllChildren();
    RemoveFrom(RepOf(rootRep), clipped);
  }
  appliedClippingFilter = nullptr;
  Forget(clippedRep);
}

void QorVynDisplayTree::ReleaseSupportPlaneBag() {
  ClearSupportPlaneBag();
  if (QorRep* bag = RepOf(supportPlaneRep)) RemoveFrom(RepOf(rootRep), bag);
  Forget(supportPlaneRep);
  // Shares the support-plane reference, which Forget has just released; forgetting this field as
  // well would release it twice.
  supplementalGeometryRep = nullptr;
}

void QorVynDisplayTree::ReleaseGhostBag() {
  if (QorRep* ghost = RepOf(ghostBag)) {
    if (Qor3DFilterBagRep* bag = AsFilterBag(ghost)) {
      if (appliedReversedClippingFilter) bag->RemoveFilter(appliedReversedClippingFilter);
      bag->RemoveAllChildren();
    }
    RemoveFrom(RepOf(rootRep), ghost);
  }
  appliedReversedClippingFilter = nullptr;
  Forget(ghostBag);
}

void QorVynDisplayTree::ReleaseViewAnnotationsBag() {
  if (QorRep* bag = RepOf(viewAnnotationsRep)) {
    if (Qor3DBagRep* viewAnnotations = AsBag(bag)) viewAnnotations->RemoveAllChildren();
    RemoveFrom(RepOf(sectionDressUpRep), bag);
  }
  Forget(viewAnnotationsRep);
}

void QorVynDisplayTree::ReleaseSectionDressUpBag() {
  if (QorRep* bag = RepOf(sectionDressUpRep)) {
    if (Qor3DBagRep* dressUp = AsBag(bag)) dressUp->RemoveAllChildren();
    RemoveFrom(RepOf(rootRep), bag);
  }
  Forget(sectionDressUpRep);
}

void QorVynDisplayTree::ReleaseRootBag() {
  if (Qor3DFilterBagRep* bag = AsFilterBag(RepOf(rootRep))) bag->EmptyFilters(), bag->RemoveAllChildren();
  Forget(rootRep);
  // Does nothing once the root is handed out: the caller then keeps an emptied root.
  ClaimRoot();
  DropParking();
}

// Unlike the branch releases, it empties no shown bag: one held elsewhere keeps its children and
// filters. viewModeFilter, boxClippingFilter and sectionResult stay with the tree.
void QorVynDisplayTree::Unreference() {
  ForgetBags();
  PlaceProduct();
  // The parking bag is forgotten with the tree; what it keeps goes with it.
  DropParking();
  ClaimRoot();
  appliedDisplayedElementsFilter = appliedProductFilter = nullptr;
  appliedPlaneObjectsFilter = appliedProductOccurrenceFilter = nullptr;
}

void QorVynDisplayTree::ForgetBags() {
  // A new field with a weak reference of its own has to join this list, or that reference outlives
  // the tree.
  for (QorRepWeakRef** field : {&rootRep, &clippedRep, &sectionedRep, &annotatedProductRep, &contextRep,
                                &supportPlaneRep, &ghostBag, &sectionDressUpRep, &viewAnnotationsRep, &cappingRep})
    Forget(*field);
  supplementalGeometryRep = nullptr;
}
