/*
 * Builds a view's cutting plane from the answers of hooks that derived classes supply.
 * GetCuttingPlane asks the reversal and transformation hooks once each, carries the XY plane
 * through the transformation and writes its output only when the result is valid.
 */
#include "QorWxnCuttingPlaneAdapter.h"

QorWxnCuttingPlaneAdapter::QorWxnCuttingPlaneAdapter() = default;

QorWxnCuttingPlaneAdapter::~QorWxnCuttingPlaneAdapter() = default;

HRESULT QorWxnCuttingPlaneAdapter::GetCuttingPlane(QorMathPlane& oPlane) {
  bool reversed = IsCuttingPlaneReversed();
  QorMathTransformation transformation = GetView3DTransformation();
  QorMathPlane plane = transformation.ApplyToPlane(QorMathOIJ);
  if (!plane.IsValid()) return E_FAIL;
  if (reversed) {
    // Keeping the first direction and negating the second reverses the normal, their cross
    // product: (1, 0, 0) × (0, -1, 0) = (0, 0, -1).
    QorMathDirection first = plane.GetFirstDirection();
    QorMathVector second = -static_cast<const QorMathVector&>(plane.GetSecondDirection());
    plane = QorMathPlane(plane.GetOrigin(), first, second);
  }
  oPlane = plane;
  return S_OK;
}

QorBaseUnknown_var QorWxnCuttingPlaneAdapter::GetCuttingPlaneView() { return QorBaseUnknown_var(); }
