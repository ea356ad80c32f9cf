// The section result of a capture: run on a bag of the product, it computes the capping of the cut.
// Counted.
#pragma once

#include "Qor3DRep.h"
#include "QorIVynCaptureSection.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorVynSectionResult {
 public:
  /// A new result with one reference for the caller.
  QorVynSectionResult();
  QorVynSectionResult(const QorVynSectionResult&) = delete;
  QorVynSectionResult& operator=(const QorVynSectionResult&) = delete;
  void AddRef() { ++m_count; }
  void Release();

  void SetCapture(QorBaseUnknown* iCapture);
  void SetSectionDressUpSpecMgr(QorBaseUnknown* iDressUp);
  /// The cut: a copy of the plane (when given), the profile, the bag to cut (held), two options.
  void SetParams(const QorMathPlane* iPlane, const QorVynSectionProfile& iProfile, Qor3DBagRep* iBag, int iOption1,
                 int iOption2);
  /// Records "section" "Run(<capture>, <pairs> pair(s))"; E_FAIL without a bag or a capture. A
  /// successful run makes the capping: the faces of the cut, one representation labelled
  /// "capping of <capture>".
  HRESULT Run();
  /// The capping of the last successful run, held by the result (lent); null before one.
  QorRep* GetCappingRep() const { return m_capping; }

  const QorVynSectionProfile& GetProfile() const { return m_profile; }
  bool HasPlane() const { return m_hasPlane; }
  const QorMathPlane& GetPlane() const { return m_plane; }

 private:
  ~QorVynSectionResult();
  int m_count = 1;
  QorBaseUnknown_WR m_capture;
  QorBaseUnknown_WR m_dressUp;
  bool m_hasPlane = false;
  QorMathPlane m_plane;
  QorVynSectionProfile m_profile;
  Qor3DBagRep* m_bag = nullptr;
  QorRep* m_capping = nullptr;
};
