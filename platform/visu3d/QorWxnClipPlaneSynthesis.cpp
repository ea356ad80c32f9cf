/*
 * Appends the 3D-position plane of an object to the caller's point, normal and flag arrays. The
 * short overload forwards to the long one and drops its made flag, so both follow the same checks.
 * The count is input as well as output: it picks the slot to write and grows by one per plane
 * made, so it must be set before the first call.
 */
#include "QorWxnClipPlaneSynthesis.h"

#include "QorIZebPosition3D.h"
#include "QorMathPlane.h"

#include <memory>

HRESULT QorWxnClipPlaneSynthesis::GetClipPlaneSynthesis(QorBaseUnknown* iObject, QorBaseUnknown* iContext,
                                                        const QorMathTransformation& iTransformation, bool iApply,
                                                        float* ioPoints, float* ioNormals, int* ioFirstFlags,
                                                        int* ioSecondFlags, int& ioCount) {
  bool made = false;
  return GetClipPlaneSynthesis(iObject, iContext, iTransformation, iApply, ioPoints, ioNormals, ioFirstFlags,
                               ioSecondFlags, ioCount, made);
}

HRESULT QorWxnClipPlaneSynthesis::GetClipPlaneSynthesis(QorBaseUnknown* iObject, QorBaseUnknown*,
                                                        const QorMathTransformation& iTransformation, bool iApply,
                                                        float* ioPoints, float* ioNormals, int* ioFirstFlags,
                                                        int* ioSecondFlags, int& ioCount, bool& oMade) {
  oMade = false;
  if (!iObject || !ioPoints || !ioNormals || !ioFirstFlags || !ioSecondFlags) return E_INVALIDARG;
  // Success without a plane: arrays and count stay as given, and only oMade tells this from a
  // plane made.
  if (!iApply) return S_OK;
  QorIZebPosition3D_var position(iObject);
  QorMathPlane* raw = nullptr;
  if (position) position->GetPlane(raw);
  // Owns the plane handed out by GetPlane, so each return below deletes it.
  std::unique_ptr<QorMathPlane> plane(raw);
  if (!plane) return E_FAIL;
  if (ioCount < 0 || ioCount > 1) return E_FAIL;  // room for two planes
  const QorMathPoint origin = iTransformation * plane->GetOrigin();
  const QorMathDirection normal = plane->GetNormal();
  // With a count of 1, floats 3 to 5 and flag 1 are written and the count becomes 2, which a
  // further call refuses.
  const int at = ioCount;
  ioPoints[3 * at] = static_cast<float>(origin.GetX());
  ioPoints[3 * at + 1] = static_cast<float>(origin.GetY());
  ioPoints[3 * at + 2] = static_cast<float>(origin.GetZ());
  ioNormals[3 * at] = static_cast<float>(normal.GetX());
  ioNormals[3 * at + 1] = static_cast<float>(normal.GetY());
  ioNormals[3 * at + 2] = static_cast<float>(normal.GetZ());
  ioFirstFlags[at] = 1;
  ioSecondFlags[at] = 1;
  ++ioCount;
  oMade = true;
  return S_OK;
}
