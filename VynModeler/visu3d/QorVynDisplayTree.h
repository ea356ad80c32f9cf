// The tree of bags a display of the 3D adapter family shows, with the filters put on those bags, and
// the lifetimes of both. The tree keeps weak references to its bags: the root belongs to whoever takes
// it from the display's BuildRep (until then the tree keeps its creation reference), each other bag to
// the bags it lies in, the annotated-product bag to the tree until a bag holds it. The tree owns the
// parking bag (which keeps alive the bags taken out of the shown tree), its own filters (view mode and
// clipping box) and the section result. Filters taken from a capture's VYNIFilterAccess belong to that
// access: the tree only remembers which of them it put on its bags, to take them off again.
#pragma once

#include "frame/QorVynCheck.h"
#include "frame/QorVynExport.h"

#include "QorVyn3DBagReps.h"

class QorVisFilter;
class QorVynSectionResult;

class ExportedByVynModeler QorVynDisplayTree {
 public:
  QorVynDisplayTree() = default;
  /// Gives up whatever the tree still holds.
  ~QorVynDisplayTree();
  QorVynDisplayTree(const QorVynDisplayTree&) = delete;
  QorVynDisplayTree& operator=(const QorVynDisplayTree&) = delete;

  // ---- bags ----
  static QorRep* RepOf(const QorRepWeakRef* iReference);
  static void Forget(QorRepWeakRef*& ioReference);
  static Qor3DBagRep* AsBag(QorRep* iRep);
  static Qor3DFilterBagRep* AsFilterBag(QorRep* iRep);
  /// Adds a representation to a bag (the bag takes its own reference); E_INVALIDARG for a non-bag or null.
  static HRESULT AddTo(QorRep* iBag, QorRep* iChild);
  /// Takes a representation out of a bag when it lies there.
  static void RemoveFrom(QorRep* iBag, QorRep* iChild);
  /// A new bag of kind T under the parent (held by it alone) with its weak reference in the field.
  /// Without a parent the bag goes at once and the field reads null.
  template <class T>
  static HRESULT MakeBag(QorRep* iParent, QorRepWeakRef*& oField);

  // ---- the root, the product bag and the parking bag ----
  /// Takes a new root: its creation reference is kept until the display hands the root out.
  void HoldRoot(QorRep* iRoot);
  /// The root's creation reference is the caller's now.
  void HandOutRoot() { unclaimedRoot = nullptr; }
  /// Gives up the root's creation reference once a bag of the display holds the root.
  void ClaimRoot();
  /// Takes a new annotated-product bag: its creation reference is kept until a bag holds it.
  void HoldProduct(QorRep* iProduct);
  /// Gives up the product bag's creation reference once a bag holds it.
  void PlaceProduct();
  /// A new parking bag; E_UNEXPECTED (after a check) when there is one already or none is made.
  HRESULT MakeParking();
  /// Destroys the parking bag; what it keeps goes with it.
  void DropParking();

  // ---- filters ----
  /// The view-mode filter made when absent, set to the mode.
  HRESULT MakeViewModeFilter(int iMode);
  /// The view-mode filter off the root and ghost bags, released.
  void RemoveViewModeFilter();
  /// The clipping-box filter off the clipped bag, released.
  void ReleaseBoxClippingFilter();
  /// Replaces the section result (the tree takes the given one's reference; null gives it up).
  void SetSectionResult(QorVynSectionResult* iResult);
  /// Releases the tree's own filters and the section result.
  void ReleaseOwnedFilters();
  /// Every filter off every bag of the tree.
  void EmptyAllFilters();
  /// The support-plane bag emptied of its filters and children.
  void ClearSupportPlaneBag();

  // ---- releasing the branches ----
  /// The product bag emptied and forgotten. A print that borrowed its display's bags takes the product
  /// out of every bag not its own, so the display's tree is as it was before the print.
  void ReleaseProductBag(bool iLeaveBorrowedBags);
  void ReleaseSectionedBag();
  void ReleaseClippedBag();
  void ReleaseSupportPlaneBag();
  void ReleaseGhostBag();
  void ReleaseViewAnnotationsBag();
  /// The section dress-up bag emptied, out of the root and forgotten.
  void ReleaseSectionDressUpBag();
  /// The root emptied and forgotten, its creation reference given up, the parking bag destroyed.
  void ReleaseRootBag();
  /// Forgets the whole tree without destroying any bag it does not own.
  void Unreference();
  /// Forgets every bag reference.
  void ForgetBags();

  QorRepWeakRef* rootRep = nullptr;
  QorRepWeakRef* clippedRep = nullptr;
  QorRepWeakRef* sectionedRep = nullptr;
  QorRepWeakRef* annotatedProductRep = nullptr;
  QorRepWeakRef* contextRep = nullptr;
  QorRepWeakRef* supplementalGeometryRep = nullptr;  // the support-plane reference, not one of its own
  QorRepWeakRef* supportPlaneRep = nullptr;
  QorRepWeakRef* ghostBag = nullptr;
  QorRepWeakRef* sectionDressUpRep = nullptr;
  QorRepWeakRef* viewAnnotationsRep = nullptr;
  QorRepWeakRef* cappingRep = nullptr;
  Qor3DBagRep* parking = nullptr;
  QorRep* unplacedProduct = nullptr;  // the product bag's creation reference until a bag holds it
  QorRep* unclaimedRoot = nullptr;    // the root's creation reference until the display hands it out
  // The capture's filters put on the bags (the access's).
  QorVisFilter* appliedDisplayedElementsFilter = nullptr;
  QorVisFilter* appliedProductFilter = nullptr;
  QorVisFilter* appliedPlaneObjectsFilter = nullptr;
  QorVisFilter* appliedProductOccurrenceFilter = nullptr;
  QorVisFilter* appliedSecondaryDisplayedElementsFilter = nullptr;
  QorVisFilter* appliedSectionFilter = nullptr;
  QorVisFilter* appliedClippingFilter = nullptr;
  QorVisFilter* appliedReversedClippingFilter = nullptr;
  // The tree's own.
  QorVisFilter* viewModeFilter = nullptr;
  QorVisFilter* boxClippingFilter = nullptr;
  QorVynSectionResult* sectionResult = nullptr;
};

template <class T>
HRESULT QorVynDisplayTree::MakeBag(QorRep* iParent, QorRepWeakRef*& oField) {
  T* bag = T::CreateRep();
  if (VYN_NULL(bag, "")) return E_UNEXPECTED;
  oField = QorRepWeakRef::Of(bag);
  if (iParent) AddTo(iParent, bag);
  bag->Release();  // the parent's reference keeps it (none: it goes at once and the field reads null)
  if (VYN_NULL(oField, "")) return E_UNEXPECTED;
  return S_OK;
}
