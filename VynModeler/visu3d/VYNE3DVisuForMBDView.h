// The 3D display of an MBD view: a bag of its own with one representation per support plane and per
// supplemental geometry of the view, made by the cell of the annotation set that owns the view (by
// the visualisation manager for a view that no annotation set holds).
#pragma once

#include "frame/QorVynExport.h"
#include "visu3d/VYNE3DVisuAdapter.h"

class ExportedByVynModeler VYNE3DVisuForMBDView : public VYNE3DVisuAdapter {
  QOR_DECLARE_CLASS(VYNE3DVisuForMBDView)
 public:
  VYNE3DVisuForMBDView();
  ~VYNE3DVisuForMBDView() override;

  /// The view's bag, filled (also when filling stopped part way).
  QorRep* BuildRep() override;
  /// An added support plane refills the bag when its count of planes and geometries changed; a
  /// modification (among them an annotation put on a plane, not a plane put in one) refills it and
  /// is passed on to the layout contexts of the captures holding an instance of the view. A refill
  /// that fails leaves the bag as it was and answers 0.
  int ModifyRep(const QorNotification& iNotification) override;
  /// Forgets the bag; with "VYN_MBD_CELL" above 0 the owning cell forgets the view's representation.
  void UnreferenceRep() override;
  /// The bag, then for a picked support plane (or an annotation placed on one the view shows) or
  /// supplemental-geometry instance of the view, also through an instance of the view: the element's
  /// representation in the cell and what its own 3D display adds for the rest of the path. A path
  /// holding none of these is the adapter's.
  HRESULT BuildRepPath(const QorPathElement& iPath, QorRepPath& oRepPath) override;
  HRESULT BuildHighlightLook(const QorPathElement& iPath, QorRepPath& oRepPath) override;

  /// The annotation set whose cell serves the view: the first annotation set holding an instance,
  /// else the annotation set of the first capture holding one; null when none.
  QorBaseUnknown_var GetOwningAnnotationSet();

 private:
  HRESULT FillMBDBag();
  HRESULT RefillMBDBag(Qor3DBagRep* ioBag);
  HRESULT ConstructRepPath(int iMode, const QorPathElement& iPath, QorRepPath& oRepPath);
  /// The element picked inside an instance of this view, in place of the instance (the path below
  /// it, else an annotation of the whole path placed on a plane).
  HRESULT PickInsideInstance(const QorPathElement& iPath, QorPathElement*& ioPicked, QorBaseUnknown_var& ioElement);
  /// The element picked on a plane, when it is of a kind of its own; the path then leaves the plane out.
  HRESULT PickOnPlane(QorPathElement*& ioPicked, QorBaseUnknown_var& ioElement);

  QorRepWeakRef* m_mbdBag = nullptr;
};
