// The background embedded cell of an annotation set, capture or view: the cell through which the
// product behind the annotations is shown, over the product's root occurrence. Counted.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"
#include "QorVisFilter.h"

#include <vector>

class QorRep;

class QOR_OM_EXPORT QorWxnBgndEmbeddedCell {
 public:
  /// A new cell over an occurrence (its implementation), one reference for the caller; null for a
  /// null occurrence and under the failure switch QorVisu3DTestSwitches::CreateCell.
  static QorWxnBgndEmbeddedCell* Create(QorBaseUnknown* iOccurrence);
  QorWxnBgndEmbeddedCell(const QorWxnBgndEmbeddedCell&) = delete;
  QorWxnBgndEmbeddedCell& operator=(const QorWxnBgndEmbeddedCell&) = delete;

  void AddRef() { ++m_count; }
  void Release();
  int GetCount() const { return m_count; }

  /// The occurrence the cell shows (null once gone: the cell holds it weakly).
  QorBaseUnknown_var GetOccurrence() const { return m_occurrence.Get(); }
  /// Shows another occurrence from now on (after a reroute); E_INVALIDARG (unchanged) for null.
  HRESULT ResetContext(QorBaseUnknown* iOccurrence) {
    if (!iOccurrence) return E_INVALIDARG;
    m_occurrence = QorBaseUnknown_WR(iOccurrence->GetImpl());
    return S_OK;
  }
  /// The strategy of its annotation filters: a new reference for the caller; null under the failure
  /// switch QorVisu3DTestSwitches::GetFilterStrategy.
  QorVisAnnotationStrategy* GetFilterStrategy();

  /// Records a support plane / a supplemental geometry shown in the cell (each once, in order).
  HRESULT AddSupportPlane(QorBaseUnknown* iPlane);
  HRESULT AddSupplementalGeometry(QorBaseUnknown* iGeometry);
  /// The same, giving the representation the cell keeps for the geometry / the MBD view (lent: the
  /// cell holds it while it lives). E_INVALIDARG for null; E_FAIL under the failure switch
  /// QorVisu3DTestSwitches::CellRep.
  HRESULT AddSupplementalGeometry(QorBaseUnknown* iGeometry, QorRep*& oRep);
  HRESULT AddMBD(QorBaseUnknown* iView, QorRep*& oRep);
  HRESULT AddSupportPlane(QorBaseUnknown* iPlane, QorRep*& oRep);
  /// Forgets the representation of an MBD view; S_FALSE when it had none.
  HRESULT RemoveMBD(QorBaseUnknown* iView);

  /// The representation of the product shown by the cell, lent to one more user (who adds it to a
  /// bag of its own); ReleaseContextRep gives the loan back. Null under the failure switch
  /// QorVisu3DTestSwitches::CellRep.
  QorRep* AddRefContextRep();
  void ReleaseContextRep();
  /// Users holding the context representation.
  int GetContextRepLoans() const { return m_loans; }
  const QorListValQorBaseUnknown_var& GetSupportPlanes() const { return m_planes; }
  const QorListValQorBaseUnknown_var& GetSupplementalGeometries() const { return m_geometries; }

  /// Cells alive in the process (tests).
  static long LiveCells();

 private:
  explicit QorWxnBgndEmbeddedCell(QorBaseUnknown* iOccurrence);
  ~QorWxnBgndEmbeddedCell();
  int m_count = 1;
  QorBaseUnknown_WR m_occurrence;
  QorListValQorBaseUnknown_var m_planes;
  QorListValQorBaseUnknown_var m_geometries;
  QorRep* m_contextRep = nullptr;
  int m_loans = 0;
  /// The representation kept for an object (made on first need); null when it cannot be made.
  QorRep* RepFor(QorBaseUnknown* iComponent);
  struct KeptRep {
    QorBaseUnknown_WR object;
    QorRep* rep;  // one reference
  };
  std::vector<KeptRep> m_reps;
};
