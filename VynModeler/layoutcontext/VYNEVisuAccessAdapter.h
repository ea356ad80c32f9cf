// What the 3D display of an annotation set or a capture needs of the model, kept from one display to
// the next: the root occurrence of the annotated product, the background embedded cell over it, the
// current annotation set, and the MBD views, support planes and supplemental geometries below.
#pragma once

#include "frame/QorVynExport.h"
#include "interfaces/VYNIVisuAccess.h"

class QorWxnBgndEmbeddedCell;

/// The base of the visu access of annotation sets and captures (not registered). The root
/// occurrence and the cell are made at first need and kept; the cell holds one reference, given back
/// at the end of the extension.
class ExportedByVynModeler VYNEVisuAccessAdapter : public VYNIVisuAccess {
  QOR_DECLARE_CLASS(VYNEVisuAccessAdapter)
 public:
  VYNEVisuAccessAdapter();
  ~VYNEVisuAccessAdapter() override;

  /// The kept cell, else a new one (lent); null when none can be made.
  QorWxnBgndEmbeddedCell* GetBackgroundEmbeddedCell() override;
  /// The kept root occurrence, else the computed one; null when there is none.
  QorIPLMNavOccurrence_var GetRootOccurrence() override;
  /// Forgets the root occurrence (the cell stays); S_OK.
  HRESULT ResetRootOccurrence() override;
  QorBaseUnknown_var GetAnnotationSet() override;
  HRESULT SetAnnotationSet(const QorBaseUnknown_var& iAnnotationSet) override;
  /// The MBD views below the object, each once, in the order of first discovery; E_UNEXPECTED (list
  /// empty) when the walk fails.
  HRESULT GetMBDViews(QorListValQorBaseUnknown_var& oViews) override;
  /// The 3D displays of the support planes of the object and of its views, depth first.
  HRESULT GetSupportPlanes(QorListValQorBaseUnknown_var& oPlanes) override;
  /// The 3D displays of the supplemental geometries of the object and of its views; the option
  /// changes nothing.
  HRESULT GetSupplementalGeometries(QorListValQorBaseUnknown_var& oGeometries, int iOption) override;

  /// Fills the root occurrence: S_FALSE when one is kept, S_OK with none when there is no annotated
  /// product.
  virtual HRESULT ComputeRootOccurrence();
  /// Fills the cell: S_FALSE when one is kept or when there is no root occurrence.
  virtual HRESULT CreateBackgroundEmbeddedCell();

 protected:
  /// Makes the root occurrence of a product (steps shared by both kinds of object).
  HRESULT ComputeRootOccurrenceOfProduct(const QorBaseUnknown_var& iProduct);
  /// Makes a new cell over the root occurrence.
  HRESULT CreateCellOverOccurrence(const QorIPLMNavOccurrence_var& iOccurrence);
  void ReleaseCell();

  QorBaseUnknown_WR m_annotationSet;
  QorIPLMNavOccurrence_var m_rootOccurrence;
  QorWxnBgndEmbeddedCell* m_cell = nullptr;
};
