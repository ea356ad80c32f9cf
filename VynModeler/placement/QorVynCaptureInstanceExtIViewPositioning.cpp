/*
 * Moves and turns a capture instance and, when it is a node of a group capture, carries its child
 * nodes along. SetOrigin and SetAngle write the instance's own core view instance first, then call
 * the same operations on each following child, so the recursion walks down the whole subtree.
 * FindFollowingChild decides which children take part. The 2D position answers are read straight
 * from the core view instance through QorVynPlacement2D.
 */
#include "placement/QorVynCaptureInstanceExtIViewPositioning.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "placement/QorVynPlacement2D.h"

#include "QorIModelEvents.h"
#include "QorIVynCoreViewInstance.h"
#include "QorIZebPosition2D.h"
#include "QorIZebViewMakeUp.h"
#include "QorMathConstants.h"
#include "QorZebModifyMatrix.h"
#include "interfaces/QorIVynGroupCaptureAccessor.h"
#include "interfaces/QorIVynNodeCapture.h"
#include "interfaces/QorIVynNodeCapturePositioning.h"

#include <cmath>

QOR_IMPLEMENT_CLASS(QorVynCaptureInstanceExtIViewPositioning, TypeOfClass_DataExtension, QorVynViewPositioningAdapter,
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIRyxViewPositioning, QorVynCaptureInstanceExtIViewPositioning)
VYN_REGISTER_TIE(QorIZebViewMakeUp, QorVynCaptureInstanceExtIViewPositioning)
VYN_REGISTER_TIE(QorIZebPosition2D, QorVynCaptureInstanceExtIViewPositioning)

QorVynCaptureInstanceExtIViewPositioning::QorVynCaptureInstanceExtIViewPositioning() = default;
QorVynCaptureInstanceExtIViewPositioning::~QorVynCaptureInstanceExtIViewPositioning() = default;

namespace {

// A child node of a group capture whose capture instance follows its father: its core view
// instance and its positioning. A child of positioning type 6 stays where it is, and a child
// without capture instance has nothing to move: both are skipped (S_FALSE).
struct FollowingChild {
  // Gives the child's current place and angle; the new ones are written through positioning, so
  // that the child's own children follow.
  QorIVynCoreViewInstance_var core;
  QorIRyxViewPositioning_var positioning;
};

// S_OK means both handles are filled, S_FALSE means skip this child, and a failure stops the
// caller's loop. The type is tested before the instance is fetched, so a child that stays put is
// never checked for a core view instance or a positioning.
HRESULT FindFollowingChild(const QorBaseUnknown_var& iChild, FollowingChild& oChild) {
  QorIVynNodeCapture_var node(iChild);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;
  int type = 0;
  if (VYN_FAILED_HR(node->GetPositioningType(type), "")) return E_UNEXPECTED;
  if (type == VynPositioningFreeStaying) return S_FALSE;
  QorIVynCaptureInstance_var instance;
  // The result is not tested; a null instance is what marks a child with nothing to move.
  node->GetCaptureInstance(instance);
  if (!instance) return S_FALSE;
  oChild.core = QorIVynCoreViewInstance_var(instance);
  if (VYN_NULL(oChild.core, "NULL handler")) return E_UNEXPECTED;
  oChild.positioning = QorIRyxViewPositioning_var(instance);
  if (VYN_NULL(oChild.positioning, "NULL handler")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT ListChildNodes(QorBaseUnknown* iInstance, QorListValQorBaseUnknown_var& oChildren) {
  QorIVynGroupCaptureAccessor_var accessor(iInstance);
  if (VYN_NULL(accessor, "NULL handler")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(accessor->GetChildNodeCaptures(0, oChildren), "")) return E_UNEXPECTED;
  return S_OK;
}

// An object without model events is passed over silently, with no check reported.
void DispatchMatrix(QorBaseUnknown* iObject) {
  QorIModelEvents_var events(iObject);
  if (!events) return;
  QorZebModifyMatrix modification(iObject);
  events->Dispatch(modification);
}

}  // namespace

// Nothing is rolled back: if a child fails, this instance and the children before it keep their
// new places, and the closing dispatch on the core view instance is not reached.
HRESULT QorVynCaptureInstanceExtIViewPositioning::SetOrigin(const QorMathPoint2D& iOrigin) {
  QorIVynNodeCapturePositioning_var nodePositioning(this);
  if (VYN_NULL(nodePositioning, "NULL handler")) return E_UNEXPECTED;
  // Starts as the requested point, so it still holds a valid place if the call succeeds without
  // writing to it.
  QorMathPoint2D target = iOrigin;
  if (VYN_FAILED_HR(nodePositioning->PositionRelativeToFather(iOrigin, target), "")) return E_UNEXPECTED;
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  QorIVynNodeCapture_var node(this);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;

  // The old place must be read before SetX and SetY overwrite it, since the children's move is the
  // difference.
  double x0 = 0.0, y0 = 0.0;
  if (node->IsInGroupCapture()) {
    x0 = core->GetX();
    y0 = core->GetY();
  }
  if (VYN_FAILED_HR(core->SetX(target.GetX()), "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(core->SetY(target.GetY()), "")) return E_UNEXPECTED;

  if (node->IsInGroupCapture()) {
    // Measured from the snapped target, not from iOrigin, so the children move exactly as far as
    // this instance did. From (0, 0) to (5, 7), a free child at (10, 0) goes to (15, 7), and its
    // own free child at (20, 5) goes to (25, 12).
    double dx = target.GetX() - x0, dy = target.GetY() - y0;
    QorListValQorBaseUnknown_var children;
    if (FAILED(ListChildNodes(this, children))) return E_UNEXPECTED;
    for (const QorBaseUnknown_var& entry : children) {
      FollowingChild child;
      HRESULT found = FindFollowingChild(entry, child);
      if (FAILED(found)) return E_UNEXPECTED;
      if (found == S_FALSE) continue;
      // The child's own placement snaps it against this instance and drags its own children.
      QorMathPoint2D moved(child.core->GetX() + dx, child.core->GetY() + dy);
      if (VYN_FAILED_HR(child.positioning->SetOrigin(moved), "")) return E_UNEXPECTED;
      // The child's SetOrigin has already dispatched on its core view instance; this second
      // dispatch goes out on its positioning, so each following child notifies twice.
      DispatchMatrix(child.positioning);
    }
  }
  // Comes after the loop, so notifications run from the leaves up to this instance.
  DispatchMatrix(core);
  return S_OK;
}

HRESULT QorVynCaptureInstanceExtIViewPositioning::SetAngle(double iDegrees) {
  // Only its presence matters here: without a node positioning the turn is refused before anything
  // is written.
  QorIVynNodeCapturePositioning_var nodePositioning(this);
  if (VYN_NULL(nodePositioning, "NULL handler")) return E_UNEXPECTED;
  QorIVynCoreViewInstance_var core(this);
  if (VYN_NULL(core, "NULL handler")) return E_UNEXPECTED;
  QorIVynNodeCapture_var node(this);
  if (VYN_NULL(node, "NULL handler")) return E_UNEXPECTED;

  // Read before the new angle is written; outside a group they stay 0 and are not used for any
  // child.
  double x0 = 0.0, y0 = 0.0, a0 = 0.0;  // a0 in degrees
  if (node->IsInGroupCapture()) {
    x0 = core->GetX();
    y0 = core->GetY();
    a0 = core->GetAngle() * QorRadToDeg;
  }
  double delta = iDegrees - a0;
  // Written before the children are visited, so a failing child leaves this instance already
  // turned.
  if (VYN_FAILED_HR(core->SetAngle(iDegrees * QorDegToRad), "")) return E_UNEXPECTED;
  if (!node->IsInGroupCapture()) return S_OK;

  QorListValQorBaseUnknown_var children;
  if (FAILED(ListChildNodes(this, children))) return E_UNEXPECTED;
  // With a change of 90 degrees c is 0 and s is 1, so a child 10 to the right of the origin ends
  // 10 above it, and its angle of 15 becomes 105.
  double turn = delta * QorDegToRad, c = std::cos(turn), s = std::sin(turn);
  for (const QorBaseUnknown_var& entry : children) {
    FollowingChild child;
    HRESULT found = FindFollowingChild(entry, child);
    if (FAILED(found)) return E_UNEXPECTED;
    if (found == S_FALSE) continue;
    // The child's offset from this instance's origin, turned by the change of angle.
    double dx = child.core->GetX() - x0, dy = child.core->GetY() - y0;
    double childDegrees = child.core->GetAngle() * QorRadToDeg;
    QorMathPoint2D turned(x0 + c * dx - s * dy, y0 + s * dx + c * dy);
    // Two steps carry the grandchildren too. For a quarter turn about (0, 0), a child at (10, 0)
    // moves to (0, 10) and takes its own child from (20, 0) to (10, 10); the child's SetAngle then
    // turns that one about (0, 10) to (0, 20).
    if (VYN_FAILED_HR(child.positioning->SetOrigin(turned), "")) return E_UNEXPECTED;
    // The child works out the same delta from its own old angle, so every following level turns by
    // an equal amount.
    if (VYN_FAILED_HR(child.positioning->SetAngle(childDegrees + delta), "")) return E_UNEXPECTED;
  }
  return S_OK;
}

QorMathTransformation2D QorVynCaptureInstanceExtIViewPositioning::Get2DObjectTransfo() {
  return QorVynPlacement2D::CoreTransformation(this);
}

HRESULT QorVynCaptureInstanceExtIViewPositioning::Get2DObjectPosition(double& oX, double& oY) {
  return QorVynPlacement2D::CorePosition(this, oX, oY);
}

// Answers in radians, unlike SetAngle, which takes degrees.
HRESULT QorVynCaptureInstanceExtIViewPositioning::Get2DObjectRotation(double& oRadians) {
  return QorVynPlacement2D::CoreRotation(this, oRadians);
}

unsigned char QorVynCaptureInstanceExtIViewPositioning::ApplyRotation() { return 1; }

HRESULT QorVynCaptureInstanceExtIViewPositioning::Get2DObjectScale(double& oScale) {
  return QorVynPlacement2D::CoreScale(this, oScale);
}

unsigned char QorVynCaptureInstanceExtIViewPositioning::ApplyScale() { return 1; }
