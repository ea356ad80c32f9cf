// Cutting plane of the applicative view of a capture: the plane of the view's 3D matrix.
#pragma once

#include "frame/QorVynExport.h"

#include "QorWxnCuttingPlaneAdapter.h"

/// Reached only through its tie, which finds it through the platform's call context.
class ExportedByVynModeler QorEVynApplicativeViewCuttingPlane : public QorWxnCuttingPlaneAdapter {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorEVynApplicativeViewCuttingPlane)
 public:
  QorEVynApplicativeViewCuttingPlane();
  ~QorEVynApplicativeViewCuttingPlane() override;

  /// False, always: the plane keeps the side of the view's normal.
  bool IsCuttingPlaneReversed() override;
  /// The 3D matrix of the applicative view's private 3D position; the identity after a check when
  /// it has none, and as the read left it after a check when the read fails.
  QorMathTransformation GetView3DTransformation() override;
};
