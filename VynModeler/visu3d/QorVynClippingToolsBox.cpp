/*
 * Turns a capture's clipping profile into curve clipping filters and into a 2D box. Each public
 * call starts with Prepare, which finds the capture, reads the profile and settles the plane to
 * cut on; any code other than S_OK from it ends the call and is returned as is. The two filter
 * calls then share GetFilter and differ only in a side number that sets the sign of the normal,
 * while the extent call projects its own sampling onto the plane. Nothing is kept from one call to
 * the next.
 */
#include "visu3d/QorVynClippingToolsBox.h"

#include "frame/QorVynCheck.h"

#include "QorIVynCapture.h"
#include "QorIVynCaptureClipping.h"
#include "QorIVynCaptureClippingAccess.h"
#include "QorIVynCaptureInstance.h"
#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"
#include "QorVisClippingFilters.h"
#include "QorVynClippingFeatToolsBox.h"

#include <memory>
#include <vector>

namespace {

/// What the three operations share: the capture's profile and the plane it is cut on.
struct Profile {
  QorListVal<QorMathPoint> points;
  int type = 0;
  std::unique_ptr<QorMathPlane> plane;        // the capture's
  std::unique_ptr<QorMathPlane> replacement;  // through its origin with the profile's normal
  // Null until Prepare has obtained a plane. The pointer is borrowed and lives only as long as
  // this Profile.
  QorMathPlane* Used() const { return replacement ? replacement.get() : plane.get(); }
};

// S_FALSE means there is nothing to clip and logs nothing, E_UNEXPECTED follows a failed check.
// The profile may be partly filled in both cases, so callers go on only after S_OK.
HRESULT Prepare(const QorBaseUnknown_var& iObject, Profile& oProfile) {
  if (VYN_NULL(iObject, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture(iObject);
  if (QorIVynCaptureInstance_var instance{iObject}) capture = instance->GetCapture();
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  QorIVynCaptureClippingAccess_var access(capture);
  if (!access) return S_FALSE;
  QorBaseUnknown_var clippingObject;
  if (VYN_FAILED_HR(access->GetClipping(clippingObject), "")) return E_UNEXPECTED;
  QorIVynCaptureClipping_var clipping(clippingObject);
  if (!clipping) return S_FALSE;
  if (VYN_FAILED_HR(clipping->GetClippingType(oProfile.type), "")) return E_UNEXPECTED;
  if (oProfile.type == 0) return S_FALSE;
  QorMathVector normal;
  if (VYN_FAILED_HR(clipping->GetProfilePointsAndNormal(oProfile.points, normal), "")) return E_UNEXPECTED;
  if (oProfile.points.Size() < 2) return S_FALSE;
  QorIZebPosition3D_var position(capture);
  if (VYN_NULL(position, "NULL handler")) return E_UNEXPECTED;
  // The raw pointer passes to the unique_ptr straight away, so each later return frees the plane.
  QorMathPlane* plane = nullptr;
  position->GetPlane(plane);
  oProfile.plane.reset(plane);
  if (!plane) return S_FALSE;
  // A profile normal shorter than 0.0001 counts as absent: it gives no usable direction to
  // normalize, and the capture's plane stays.
  if (normal.Norm() >= 0.0001) {
    const QorMathDirection p = plane->GetNormal();
    QorMathVector planeNormal(p.GetX(), p.GetY(), p.GetZ());
    planeNormal.Normalize();
    normal.Normalize();
    // Both vectors have length 1 here, so the dot product is the cosine of their angle. With a
    // plane normal of (0, 0, 1), a profile normal of (1, 0, 0) gives 0 and gets the replacement
    // plane, while (0, 0, 1) gives 1 and keeps the capture's.
    if (planeNormal.Dot(normal) < 0.0001)
      oProfile.replacement = std::make_unique<QorMathPlane>(plane->GetOrigin(), normal);
  }
  if (VYN_NULL(oProfile.Used(), "")) return E_UNEXPECTED;
  return S_OK;
}

/// The two-point builder (sampling 128) or the general one (2048, at least three points).
HRESULT BuildFilter(QorMathPlane* iPlane, const QorListVal<QorMathPoint>& iPoints, bool iTwoPoint, int iSide,
                    QorVisFilter*& oFilter) {
  // Two points of a type other than 1 arrive with iTwoPoint false and fail here, since the general
  // builder needs three.
  if (!iPlane || (iTwoPoint ? iPoints.Size() != 2 : iPoints.Size() < 3)) return E_FAIL;
  QorListVal<QorMathPoint> samples;
  QorMathVector normal;
  if (FAILED(QorVynClippingFeatToolsBox::GetPointsAndNormalFromProfile(iPlane, iPoints, iTwoPoint ? 128 : 2048, samples,
                                                                       normal)))
    return E_FAIL;
  // A variable and not a plain expression, because the filter's creation takes the address of the
  // point count.
  const unsigned int count = static_cast<unsigned int>(samples.Size());
  std::vector<float> points;
  points.reserve(3 * count);
  for (const QorMathPoint& sample : samples) {
    points.push_back(static_cast<float>(sample.GetX()));
    points.push_back(static_cast<float>(sample.GetY()));
    points.push_back(static_cast<float>(sample.GetZ()));
  }
  const double sign = iSide == 0 ? 1.0 : -1.0;
  const float normalArray[3] = {static_cast<float>(normal.GetX() * sign), static_cast<float>(normal.GetY() * sign),
                                static_cast<float>(normal.GetZ() * sign)};
  // One closed curve; the normal is the only argument that depends on the side.
  oFilter = QorVisCurveClippingFilter::Create(1, &count, points.data(), normalArray, true, 31);
  return S_OK;
}

// Clears the output first, so an early return leaves null and not the caller's old pointer.
HRESULT GetFilter(const QorBaseUnknown_var& iObject, int iSide, QorVisFilter*& oFilter) {
  oFilter = nullptr;
  Profile profile;
  HRESULT hr = Prepare(iObject, profile);
  if (hr != S_OK) return hr;
  const bool twoPoint = profile.points.Size() == 2 && profile.type == 1;
  // The outcome is judged by the filter alone: a refused profile leaves it null, which the next
  // check logs and turns into E_UNEXPECTED.
  BuildFilter(profile.Used(), profile.points, twoPoint, iSide, oFilter);
  if (VYN_NULL(oFilter, "")) return E_UNEXPECTED;
  return S_OK;
}

}  // namespace

HRESULT QorVynClippingToolsBox::GetClippingFilters(void*, const QorBaseUnknown_var& iObject, int, int,
                                                   QorVisFilter*& oFilter) {
  return GetFilter(iObject, 0, oFilter);
}

HRESULT QorVynClippingToolsBox::GetReversedClippingFilters(void*, const QorBaseUnknown_var& iObject, int, int,
                                                           QorVisFilter*& oFilter) {
  return GetFilter(iObject, 1, oFilter);
}

HRESULT QorVynClippingToolsBox::GetClippingExtent(const QorBaseUnknown_var& iObject, QorMathPointf& oMin,
                                                  QorMathPointf& oMax) {
  Profile profile;
  HRESULT hr = Prepare(iObject, profile);
  if (hr != S_OK) return hr;
  const bool twoPoint = profile.points.Size() == 2 && profile.type == 1;
  QorListVal<QorMathPoint> samples;
  QorMathVector normal;
  // Far fewer samples than for a filter: 4 for a two-point profile of type 1, otherwise as many as
  // the profile has points.
  QorVynClippingFeatToolsBox::GetPointsAndNormalFromProfile(profile.Used(), profile.points,
                                                            twoPoint ? 4 : profile.points.Size(), samples, normal);
  if (samples.Size() == 0) return S_FALSE;  // no sample: nothing to measure, the outputs are untouched
  double uMin = 0, vMin = 0, uMax = 0, vMax = 0;
  for (int i = 1; i <= samples.Size(); ++i) {
    double u = 0, v = 0;
    profile.Used()->Project(samples[i], u, v);
    // The first sample sets all four bounds. Starting from the zeros instead would stretch a box
    // spanning u 5 to 8 into 0 to 8.
    if (i == 1 || u < uMin) uMin = u;
    if (i == 1 || u > uMax) uMax = u;
    if (i == 1 || v < vMin) vMin = v;
    if (i == 1 || v > vMax) vMax = v;
  }
  oMin.x = static_cast<float>(uMin);
  oMin.y = static_cast<float>(vMin);
  oMax.x = static_cast<float>(uMax);
  oMax.y = static_cast<float>(vMax);
  return S_OK;
}
