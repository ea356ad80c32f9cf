/*
 * Brings the point requested for a capture instance onto a line through its father's origin, or
 * hands it back unchanged. The instance's own node says whether it is grouped, who its father is
 * and which positioning type it has. Type 0 is resolved into another type by a table over the two
 * view types, and the type then becomes an angle added to the father's own. No state survives a
 * call. The order of the steps matters: free and ungrouped nodes leave before anything is read
 * from the captures or from the father's placement.
 */
#include "placement/QorEVynCaptureInstanceForVynNodeCapturePositioning.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIRyxViewPositioning.h"
#include "QorIVynCapture.h"
#include "QorIVynCaptureInstance.h"
#include "QorIVynPLMInstance.h"
#include "QorMathConstants.h"
#include "QorMathLine2D.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <cmath>

QOR_IMPLEMENT_CLASS(QorEVynCaptureInstanceForVynNodeCapturePositioning, TypeOfClass_StatelessExtension, QorBaseUnknown,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_TIE(QorIVynNodeCapturePositioning, QorEVynCaptureInstanceForVynNodeCapturePositioning)

QorEVynCaptureInstanceForVynNodeCapturePositioning::QorEVynCaptureInstanceForVynNodeCapturePositioning() = default;
QorEVynCaptureInstanceForVynNodeCapturePositioning::~QorEVynCaptureInstanceForVynNodeCapturePositioning() = default;

namespace {

bool IsOneOf(int iType, std::initializer_list<int> iTypes) {
  for (int type : iTypes)
    if (type == iType) return true;
  return false;
}

// The view type of the capture that a capture instance instantiates.
HRESULT ReadViewType(QorBaseUnknown* iInstance, int& oViewType) {
  QorIVynPLMInstance_var instance(iInstance);
  // Each failing step writes its own check line here, so a caller only tests the answer. The
  // output stays untouched on failure.
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorIVynCapture_var capture(instance->GetReference());
  if (VYN_NULL(capture, "NULL handler")) return E_UNEXPECTED;
  oViewType = capture->GetViewType();
  return S_OK;
}

}  // namespace

int QorEVynCaptureInstanceForVynNodeCapturePositioning::AutomaticPositioningType(int iFatherViewType,
                                                                                 int iOwnViewType) {
  const std::initializer_list<int> diagonal = {VynIsometricView, VynAxonometricView, VynDimetricView, VynTrimetricView};
  // Tested ahead of the switch so that its cases need not list the diagonal views: an isometric
  // node under a front father gives 4. A father outside the six falls through to the default, so a
  // front node under an isometric father is free.
  if (IsOneOf(iOwnViewType, diagonal) &&
      IsOneOf(iFatherViewType, {VynFrontView, VynLeftView, VynRightView, VynTopView, VynBottomView, VynRearView}))
    return VynPositioningDiagonalPlus45;
  // The table is not uniform for equal view types: left under left is level with the father and
  // top under top is above or below it, while front under front and rear under rear are free.
  switch (iFatherViewType) {
    case VynFrontView:
      if (IsOneOf(iOwnViewType, {VynLeftView, VynRightView, VynRearView})) return VynPositioningAlongFatherX;
      if (IsOneOf(iOwnViewType, {VynTopView, VynBottomView})) return VynPositioningAlongFatherY;
      return VynPositioningFree;
    case VynLeftView:
    case VynRightView:
      if (IsOneOf(iOwnViewType, {VynFrontView, VynLeftView, VynRightView, VynRearView}))
        return VynPositioningAlongFatherX;
      if (IsOneOf(iOwnViewType, {VynTopView, VynBottomView})) return VynPositioningAlongFatherY;
      return VynPositioningFree;
    case VynTopView:
    case VynBottomView:
      if (IsOneOf(iOwnViewType, {VynLeftView, VynRightView})) return VynPositioningAlongFatherX;
      if (IsOneOf(iOwnViewType, {VynFrontView, VynTopView, VynBottomView, VynRearView}))
        return VynPositioningAlongFatherY;
      return VynPositioningFree;
    case VynRearView:
      if (IsOneOf(iOwnViewType, {VynFrontView, VynLeftView, VynRightView})) return VynPositioningAlongFatherX;
      if (IsOneOf(iOwnViewType, {VynTopView, VynBottomView})) return VynPositioningAlongFatherY;
      return VynPositioningFree;
    default:
      return VynPositioningFree;
  }
}

HRESULT QorEVynCaptureInstanceForVynNodeCapturePositioning::PositionRelativeToFather(const QorMathPoint2D& iRequested,
                                                                                     QorMathPoint2D& oResult) {
  // Written before the first check, so that each early return below, failed or not, leaves the
  // requested point in the result.
  oResult = iRequested;
  QorIVynNodeCapture_var node(this);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;
  if (!node->IsInGroupCapture()) return S_OK;

  QorIVynCaptureInstance_var father;
  if (VYN_FAILED_HR(node->GetFatherCaptureInstance(father), "")) return E_UNEXPECTED;
  // The father is tested through its node interface, so an empty handle and a father without that
  // interface both end here as a success.
  if (!QorIVynNodeCapture_var(father)) return S_OK;  // the root has no father

  int type = 0;
  if (VYN_FAILED_HR(node->GetPositioningType(type), "")) return E_UNEXPECTED;
  if (type == VynPositioningFree || type == VynPositioningFreeStaying) return S_OK;

  // Both view types are read for every aligned type, also one given explicitly.
  int ownViewType = 0, fatherViewType = 0;
  // Plain FAILED, because ReadViewType has already written the check line; a logging macro here
  // would report one failure twice.
  if (FAILED(ReadViewType(this, ownViewType))) return E_UNEXPECTED;
  if (FAILED(ReadViewType(father, fatherViewType))) return E_UNEXPECTED;
  if (type == VynPositioningAutomatic) {
    type = AutomaticPositioningType(fatherViewType, ownViewType);
    if (type == VynPositioningFree) return S_OK;
  }

  QorIRyxViewPositioning_var fatherPositioning(father);
  if (VYN_NULL(fatherPositioning, "NULL handler")) return E_UNEXPECTED;
  QorMathPoint2D origin = fatherPositioning->GetOrigin();
  // The positioning interface speaks degrees: one conversion before sine and cosine.
  double theta = fatherPositioning->GetAngle() * QorDegToRad;
  // Type 1 adds nothing, and neither does a value outside the known types, so 7 and -1 align like
  // type 1. With a father turned 90 degrees, type 2 gives 180 degrees, which is a horizontal line.
  if (type == VynPositioningAlongFatherY)
    theta += QorMathPi / 2;
  else if (type == VynPositioningDiagonalMinus45)
    theta -= QorMathPi / 4;
  else if (type == VynPositioningDiagonalPlus45)
    theta += QorMathPi / 4;

  // With the father at (0, 0) and 45 degrees, the request (10, 0) lies about 7.07 along the line
  // and becomes (5, 5).
  QorMathLine2D line(origin, QorMathVector2D(std::cos(theta), std::sin(theta)));
  oResult = line.Projection(iRequested);
  return S_OK;
}
