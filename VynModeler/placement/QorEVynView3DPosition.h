// The public side of the 3D position of views, view instances, MBD views, location-plan views,
// captures and their instances: the matrix, the plane and the position reference, read from the
// private side of the view's core view feature, and the guarded write of the matrix.
#pragma once

#include "QorIVynView3DPosition.h"
#include "QorOMClassKit.h"

class QorEVynView3DPosition : public QorIVynView3DPosition {
  QOR_DECLARE_CLASS(QorEVynView3DPosition)
 public:
  QorEVynView3DPosition();
  ~QorEVynView3DPosition() override;

  // ---- QorIVynView3DPosition
  /// The core view feature's position reference; -10053 when the feature has no private side.
  HRESULT GetPositionReferenceId(QorIAdpPLMIdentificator_var& oId) override;
  /// The core view feature's matrix; -10053 when the feature has no private side.
  HRESULT Get3DMatrix(QorMathTransformation& oMatrix) override;
  /// S_FALSE, nothing written, for a view driven by an applicative starter. A capture's primary view
  /// set is recomputed first. -10053 without private side; E_UNEXPECTED after a check.
  HRESULT Set3DMatrix(const QorMathTransformation& iMatrix) override;
  /// Also the operation of QorIZebPosition3D: a plane allocated for the caller (a default one when the
  /// matrix cannot be read, or after a check with E_UNEXPECTED).
  HRESULT GetPlane(QorMathPlane*& oPlane) override;

 private:
  /// The core view feature, from the weak cache or found from the object (an instance's reference).
  QorBaseUnknown_var CoreViewFeature();
  /// The extended object, or the reference an instance instantiates; null after a check.
  QorBaseUnknown_var Reference();

  QorBaseUnknown_WR m_coreViewFeature;
};
