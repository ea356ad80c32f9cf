// Cutting plane of views of every kind and of their instances: the plane of the view's 3D matrix.
#pragma once

#include "QorWxnCuttingPlaneAdapter.h"

/// Reached only through its tie, which finds it through the platform's call context.
class QorEVynViewCuttingPlane : public QorWxnCuttingPlaneAdapter {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorEVynViewCuttingPlane)
 public:
  QorEVynViewCuttingPlane();
  ~QorEVynViewCuttingPlane() override;

  /// False: the plane keeps the side of the view's normal.
  bool IsCuttingPlaneReversed() override;
  /// The 3D matrix of the view of `GetCuttingPlaneView`; the identity after a check when that view
  /// has no core view, and as the read left it after a check when the read fails.
  QorMathTransformation GetView3DTransformation() override;
  /// The view an instance instantiates, or the object itself as a view; null after a check.
  QorBaseUnknown_var GetCuttingPlaneView() override;
};
