/*
 * Spreads sample points evenly by length along a polyline in space and reads the normal off a
 * plane. It first sums the segment lengths, then walks them once while placing the samples. The
 * points are not projected on the plane.
 */
#include "QorVynClippingFeatToolsBox.h"

#include "QorOMRecorder.h"

#include <cmath>
#include <string>
#include <vector>

HRESULT QorVynClippingFeatToolsBox::GetPointsAndNormalFromProfile(QorMathPlane* iPlane,
                                                                  QorListVal<QorMathPoint> iPoints, int iSampling,
                                                                  QorListVal<QorMathPoint>& oSamples,
                                                                  QorMathVector& oNormal) {
  QorOMRecorder::Record("clipping", "GetPointsAndNormalFromProfile(" + std::to_string(iPoints.Size()) + ", " +
                                        std::to_string(iSampling) + ")");
  if (!iPlane || iPoints.Size() < 2 || iSampling < 2) return E_INVALIDARG;
  // lengths[s] is the distance from the start to point s + 1: (0,0,0), (4,0,0), (4,6,0) give 0, 4,
  // 10. With three samples the middle one lies at 5, in segment 2 with t = 1/6, which is (4,1,0).
  std::vector<double> lengths{0.0};
  for (int i = 2; i <= iPoints.Size(); ++i) {
    const QorMathPoint& a = iPoints[i - 1];
    const QorMathPoint& b = iPoints[i];
    lengths.push_back(lengths.back() + std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY(), b.GetZ() - a.GetZ()));
  }
  const double total = lengths.back();
  // The wanted distance never shrinks as k grows, so the segment need not move back.
  std::size_t segment = 1;
  for (int k = 0; k < iSampling; ++k) {
    const double at = total * k / (iSampling - 1);
    while (segment + 1 < lengths.size() && lengths[segment] < at) ++segment;
    const QorMathPoint& a = iPoints[static_cast<int>(segment)];
    const QorMathPoint& b = iPoints[static_cast<int>(segment) + 1];
    const double span = lengths[segment] - lengths[segment - 1];
    // Coincident points give a span of 0; t = 0 then takes the first of them instead of dividing
    // by zero.
    const double t = span > 0.0 ? (at - lengths[segment - 1]) / span : 0.0;
    oSamples.Append(QorMathPoint(a.GetX() + t * (b.GetX() - a.GetX()), a.GetY() + t * (b.GetY() - a.GetY()),
                                 a.GetZ() + t * (b.GetZ() - a.GetZ())));
  }
  const QorMathDirection normal = iPlane->GetNormal();
  oNormal = QorMathVector(normal.GetX(), normal.GetY(), normal.GetZ());
  return S_OK;
}
