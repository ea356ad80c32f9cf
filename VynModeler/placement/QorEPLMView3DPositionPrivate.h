// The private side of the 3D position on the modeler's PLM objects (views, captures, MBD views,
// location-plan and result views and their instances): reads and writes of the matrix on the core
// view without the public side's guards, the captures that follow a primary capture marked for
// recomputation, and the position reference of the core view feature.
#pragma once

#include "QorIVynView3DPositionPrivate.h"
#include "QorOMClassKit.h"

class QorEPLMView3DPositionPrivate : public QorIVynView3DPositionPrivate {
  QOR_DECLARE_CLASS(QorEPLMView3DPositionPrivate)
 public:
  QorEPLMView3DPositionPrivate();
  ~QorEPLMView3DPositionPrivate() override;

  /// The core view feature's own position reference; E_UNEXPECTED after a check.
  HRESULT GetPositionReferenceId(QorIAdpPLMIdentificator_var& oId) override;
  /// The core view's matrix; E_UNEXPECTED after a check when the object has no core view.
  HRESULT Get3DMatrix(QorMathTransformation& oMatrix) override;
  HRESULT SetPositionReferenceId(const QorIAdpPLMIdentificator_var& iId) override;
  /// Writes the core view's matrix, marks the followers of a primary capture and the own core view
  /// feature out of date and, with "VYN_VIEW_CONNECT_QMV" above 0, tells the capture's 3D
  /// visualisation. The core view's answer, or E_UNEXPECTED when a follower cannot be reached.
  HRESULT Set3DMatrix(const QorMathTransformation& iMatrix) override;
  /// Listeners register with the core view feature: E_NOTIMPL after a check.
  HRESULT AddPositionListener(const QorIVynView3DPositionListener_var& iListener) override;
  HRESULT RemovePositionListener(const QorIVynView3DPositionListener_var& iListener) override;
  QorBaseUnknown_var GetCoreViewFeature() override;

 private:
  QorIVynView3DPositionPrivate_var FeaturePrivateSide();
};
