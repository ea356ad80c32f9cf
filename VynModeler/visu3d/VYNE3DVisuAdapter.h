// The shared base of the modeler's 3D visualisations of annotation sets, captures, capture instances
// and MBD views, and of the layout-context visualisations: the tree of bags that shows an annotation
// set or a capture (the annotated product with the cell's context representation, clipped and
// sectioned; the support planes with the MBD views and supplemental geometry; the ghost copy of the
// product; the section dress-up), the filters of the capture shown on those bags, and the lookups of
// the capture shown and of the object that carries the annotation-set session.
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/VYNIVisuAccess.h"
#include "visu3d/QorVynDisplayPolicy.h"
#include "visu3d/QorVynDisplayTree.h"
#include "visu3d/QorVynModificationTable.h"

#include "QorExtIVisu.h"
#include "QorMathFloat.h"
#include "QorMathTransformation.h"
#include "QorOMHandle.h"

class Qor3DBagRep;
class QorRepWeakRef;
class QorVisFilter;
class QorVynSectionResult;

/// The adapter's work is done by the parts it holds: its display tree (bags, filters and their
/// lifetimes), the policy of where it shows (given when the display is made), the modification table
/// and, for each pick, a pick-path decoder.
class ExportedByVynModeler VYNE3DVisuAdapter : public QorExtIVisu {
  QOR_DECLARE_CLASS(VYNE3DVisuAdapter)
 public:
  /// A display is made for a 3D window of its own unless given another policy.
  explicit VYNE3DVisuAdapter(QorVynDisplayPolicy iPolicy = QorVynDisplayPolicy());
  ~VYNE3DVisuAdapter() override;
  VYNE3DVisuAdapter(const VYNE3DVisuAdapter&) = delete;
  VYNE3DVisuAdapter& operator=(const VYNE3DVisuAdapter&) = delete;

  /// The whole tree; the root with a reference for the caller, or null when a step failed.
  QorRep* BuildRep() override;
  /// Forgets the tree without destroying it, and gives the context representation back to the cell.
  void UnreferenceRep() override;
  /// The rep path from the own representation down to the picked element (the own representation
  /// alone when the object is the path's last element).
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  /// Decodes a pick, then puts in front of the decoded objects the context through which the picked
  /// element is shown (annotation set, capture instance, instances of planes and geometry).
  HRESULT DecodeGraphic(const QorPickPath& iPick, QorPathElement& oPath) override;
  /// Updates the tree for a modification: 1 when handled here (or when a handler failed), 0 before
  /// the first build, E_UNEXPECTED in two failure cases, else the platform's answer.
  int ModifyRep(const QorNotification& iNotification) override;

  virtual HRESULT SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet);
  virtual HRESULT SetFather(const QorBaseUnknown_var& iFather);
  virtual QorBaseUnknown_var GetFatherObject();
  virtual HRESULT GetFather(QorBaseUnknown_var& oFather);
  virtual HRESULT GetAnnotationSet(QorBaseUnknown_var& oAnnotationSet);
  /// The own bag when alive, else (outside a layout context) that of the annotation set of the capture
  /// shown, else (in a print layout context) that of the capture's layout context.
  virtual QorRep* GetSupportPlaneRep();
  virtual QorRep* GetSupplementalGeometryRep();
  virtual QorRep* GetAnnotatedProductRep();
  virtual QorRep* GetContextRep();
  virtual QorRep* GetLayoutRep() { return nullptr; }
  virtual QorRep* GetSectionedRep();
  virtual QorRep* GetClippedRep();
  virtual QorRep* GetRootRep();
  virtual QorRep* GetSectionDressUpRep();
  virtual QorRep* GetCappingRep();
  virtual QorRep* GetGhostRep();
  /// The bag of the annotations of the capture's core view feature, or null.
  QorRep* GetViewAnnotationsRep() { return RepOf(m_tree.viewAnnotationsRep); }
  /// Resets the capture's filters, rebuilds an incomplete tree, then refreshes it.
  virtual HRESULT UpdateFilters();
  /// Destroys the tree (the next BuildRep makes a new one); S_OK.
  virtual HRESULT ResetRep();
  virtual bool IsRepComplete();
  virtual HRESULT SetPrintContext(bool iPrint);

  HRESULT BuildRootRep();
  HRESULT ReleaseSubReps();
  /// Filters, ghost bag, place of the annotated product and section dress-up, after a change.
  HRESULT RefreshRep();
  HRESULT ClearFilters();
  HRESULT SetInLayoutContext(bool iInLayoutContext);
  bool IsPrintContext() const { return m_policy.IsPrint(); }
  bool IsInLayoutContext() const { return m_policy.InLayoutContext(); }
  /// Where the display shows, which decides what it borrows, falls back on and filters.
  const QorVynDisplayPolicy& GetPolicy() const { return m_policy; }
  /// The capture shown: the object when it is a capture, else the context annotation set, else the
  /// session's current capture.
  QorBaseUnknown_var GetCurrentCapture();
  /// The object that carries the annotation-set session.
  QorBaseUnknown_var GetAnnotationSetSession();
  /// Gives the context representation back to the cell when it was taken.
  void ReleaseContextRep();
  /// The section dress-up of a capture with a section (its own, or a detail's through its parent);
  /// null otherwise.
  HRESULT FindSectionDressUp(QorBaseUnknown_var& oDressUp, const QorBaseUnknown_var& iCapture);
  /// Whether the dress-up is the object's own section dress-up (its clipping's, else its section's);
  /// two nulls are the same.
  static bool IsCaptureSectionDressUp(const QorBaseUnknown_var& iObject, const QorBaseUnknown_var& iDressUp);
  // Placement and measure.
  /// The 3D transformation of an object's 2D placement: a rotation about z by its angle, a uniform
  /// scale and its translation. S_FALSE (untouched) without a 2D position; E_FAIL for null.
  static HRESULT ComputePosition2DTransformation(const QorBaseUnknown_var& iObject,
                                                 QorMathTransformation& oTransformation);
  /// Sets the bag's matrix to the transformation or its inverse; a singular inverse leaves it as it was.
  static void SetBagMatrix(Qor3DBagRep* iBag, const QorMathTransformation& iTransformation, bool iInvert);
  /// Places the root bag by the 2D placement of the extension's own object (not inverted); a failed
  /// check and E_UNEXPECTED without a root bag or a placement.
  HRESULT PlaceRootBy2DPosition();
  /// The box of a representation as the viewer draws it; S_FALSE for null (points untouched), E_FAIL
  /// for a representation of the plane.
  static HRESULT ComputeBoundingBox(QorRep* iRep, QorMathPointf& oMin, QorMathPointf& oMax);
  /// The 2D extent of the clipped content in the plane of the view, restricted to the clipping extent
  /// and widened by the support planes. When the clipping extent and the content do not overlap, the
  /// content's part is empty (a zero box), which the support planes alone then widen.
  HRESULT ComputeViewBoxClipping(QorMathPointf& ioMin, QorMathPointf& ioMax);

  // Paths and picking.
  virtual HRESULT BuildLayoutRepPath(const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The part of the path from the picked element (the one nearest the leaf of the first kind found,
  /// mode 1 looking for a capture instance first, mode 2 for a positioned annotation only) down to the
  /// leaf, and that element; null when none.
  HRESULT FindPickedSubPath(const QorPathElement& iPath, int iMode, QorPathElement*& ioSubPath,
                            QorBaseUnknown_var& oElement);
  /// The part of the path from the element nearest the leaf that answers the named interface down to
  /// the leaf, and that element; null when none. E_FAIL when the path cannot be copied.
  HRESULT GetSubPathByInterface(const QorPathElement& iPath, const char* iInterfaceName, QorPathElement*& ioSubPath,
                                QorBaseUnknown_var& oElement);
  /// The instances through which the parent shows an element aggregated by a capture or an MBD view:
  /// the parent's instance of that capture or view, then the element's instance in it. S_OK when both
  /// were appended, else E_FAIL.
  HRESULT FindPickedInstances(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iElement,
                              QorListValQorBaseUnknown_var& ioInstances);
  /// Whether the element is shown by this display (in the context of the given object, when any).
  bool IsElementDisplayed(const QorBaseUnknown_var& iElement, QorBaseUnknown_var iContext);
  /// Whether a supplemental geometry instance shows the geometry of the context (an MBD view instance's
  /// own, else those of the visu access).
  bool IsGeometryInstanceDisplayed(const QorBaseUnknown_var& iElement, const QorBaseUnknown_var& iContext,
                                   const VYNIVisuAccess_var& iAccess);
  /// Whether a view text or callout is the capture's own (the capture giving the access, else the one shown).
  bool IsViewTextOrCalloutDisplayed(const QorBaseUnknown_var& iElement, const QorBaseUnknown_var& iAccessObject);
  /// The instance of the child's reference that the parent's reference aggregates; null when none.
  QorBaseUnknown_var FindPLMInstance(const QorBaseUnknown_var& iParent, const QorBaseUnknown_var& iChild);
  /// The PLM reference of an element (a support plane: the reference holding its representation).
  QorBaseUnknown_var GetPLMReference(const QorBaseUnknown_var& iElement);
  virtual HRESULT AddRootRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddClippedRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddSectionedRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddAnnotatedProductRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddContextRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddLayoutRepToPath(QorRepPath&) { return S_OK; }
  virtual HRESULT AddSupportPlaneRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddSupplementalGeometryRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddSectionDressUpRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddCappingRepToPath(QorRepPath& ioRepPath);
  virtual HRESULT AddGhostRepToPath(QorRepPath& ioRepPath);

  /// The parking bag (null when the tree is not built); lent.
  Qor3DBagRep* GetParkingBag() const { return m_parking; }

 protected:
  HRESULT BuildAnnotatedProductRep();
  HRESULT AttachContextRep(QorRep* iBag);
  HRESULT BuildClippedRep();
  HRESULT BuildSectionedRep();
  HRESULT BuildSupportPlaneRep();
  HRESULT BuildSupportPlaneContent();
  HRESULT AddSupplementalGeometries();
  HRESULT BuildGhostBag();
  HRESULT ApplyGhostMode();
  HRESULT BuildSectionDressUpRep();
  HRESULT RebuildSectionDressUpContent();
  /// The capping of the cut under the section dress-up bag: the dress-up's own representation, else
  /// the one a section result computes on the sectioned bag.
  HRESULT BuildCappingRep();
  /// Forgets the capping, unreferencing the dress-up's representation it came from.
  HRESULT ReleaseCappingRep();
  HRESULT BuildViewAnnotationsRep();
  HRESULT ReleaseSupportPlaneRep();
  HRESULT ReleaseSectionDressUpReps();
  HRESULT ReleaseViewAnnotationsRep();
  HRESULT ReleaseGhostBag();
  // The modification dispatch.
  /// The trace line of a modification received.
  void TraceModification(const QorNotification& iNotification);
  /// Refreshes the support-plane filters when the plane added is one the capture shown displays: 1,
  /// 0 without the modified object, E_UNEXPECTED when the filters cannot be put back.
  int OnDisplayedSupportPlaneAdded(const QorNotification& iNotification);
  /// One work of the modification table; false when the dispatch ends there with that answer.
  bool DoModificationWork(QorVynModificationTable::Work iWork, int& oAnswer);
  HRESULT RebuildSupportPlanesAndRefresh();
  /// The product bag takes the cell's context representation again; false when the dispatch ends.
  bool Reroute(int& oAnswer);
  HRESULT OnChildAdded(const QorNotification& iNotification);
  bool IsProductFilterAffected(const QorNotification& iNotification);
  /// Puts an annotation added under a displayed support plane into the plane-objects filter.
  HRESULT OnAnnotationPositionAdded(const QorBaseUnknown_var& iChild, const QorBaseUnknown_var& iObject);
  HRESULT OnCaptureInstanceAdded(const QorBaseUnknown_var& iChild);
  HRESULT OnMBDViewInstanceAdded(const QorBaseUnknown_var& iChild);
  HRESULT OnSupplementalGeometryInstanceAdded(const QorBaseUnknown_var& iChild, const QorBaseUnknown_var& iObject);
  HRESULT OnSupportPlaneAdded(const QorBaseUnknown_var& iChild, const QorBaseUnknown_var& iObject);
  /// Passes an added child on to the layout contexts of the annotation set's captures, each once.
  HRESULT ForwardAddChildToCaptures(const QorNotification& iNotification);
  /// Builds the capture's filters again and puts them on the bags.
  HRESULT RebuildCaptureFilters();
  // The filter steps.
  HRESULT RemoveAllFilters();
  HRESULT ReapplySupportPlaneFilters();
  HRESULT ReapplyProductFilters();
  HRESULT ReapplyClippedBagFilters();
  /// The view-mode filter off the root and ghost bags, released.
  HRESULT RemoveViewModeFilter();
  /// The capture's view mode when it reads with exactly S_OK, else 0.
  static int ReadViewMode(const QorBaseUnknown_var& iCapture);
  /// The view-mode filter made when absent, set to the mode.
  HRESULT MakeViewModeFilter(int iMode);
  HRESULT ClearSupportPlaneBag();
  HRESULT UpdateGhostBag(bool iRemoveOnly);
  /// The ghost look (picked, looked at, drawn light) or the hidden look of the ghost bag.
  HRESULT SetGhostBagLook(bool iHidden);

  /// Gives up the creation reference of the root made by BuildRootRep once a bag of a subclass holds it.
  void ClaimRoot();
  /// Gives up the creation reference of the annotated-product bag once a bag holds it.
  void PlaceProduct();
  HRESULT ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath);
  static QorRep* RepOf(const QorRepWeakRef* iReference);
  /// The view type of a capture; -1 for any other object.
  static int ViewTypeOf(const QorBaseUnknown_var& iCapture);
  static constexpr int kSectionView = 9;
  static constexpr int kCutView = 10;
  static constexpr int kDetailView = 11;
  static constexpr int kNoteView = 20;
  static void Forget(QorRepWeakRef*& ioReference);

  QorBaseUnknown_WR m_annotationSet;
  QorBaseUnknown_WR m_father;
  QorVynDisplayTree m_tree;
  // The parts of the tree the derived displays reach by name.
  QorRepWeakRef*& m_rootRep = m_tree.rootRep;
  Qor3DBagRep*& m_parking = m_tree.parking;
  QorVisFilter*& m_appliedDisplayedElementsFilter = m_tree.appliedDisplayedElementsFilter;
  QorVisFilter*& m_appliedProductFilter = m_tree.appliedProductFilter;
  QorVisFilter*& m_appliedPlaneObjectsFilter = m_tree.appliedPlaneObjectsFilter;
  QorVisFilter*& m_appliedProductOccurrenceFilter = m_tree.appliedProductOccurrenceFilter;
  // The visu access of the visualised object, held weakly: a handle on the extension's own component
  // would keep that component alive for ever.
  QorBaseUnknown_WR m_visuAccess;
  QorVynDisplayPolicy m_policy;
  int m_planeObjectsOption = 0;
  bool m_contextRepTaken = false;
};
