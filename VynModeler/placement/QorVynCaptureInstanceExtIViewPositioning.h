// Positioning of capture instances: the adapter's, with a placement and a turn that carry the
// subtree of the instance along when it is a node of a group capture.
#pragma once

#include "placement/QorVynViewPositioningAdapter.h"

#include "QorMathTransformation2D.h"

/// Answers `QorIRyxViewPositioning` itself, `QorIZebViewMakeUp` and `QorIZebPosition2D` through ties.
/// Angles are in degrees, as everywhere on this interface; the core view instance keeps radians.
class QorVynCaptureInstanceExtIViewPositioning : public QorVynViewPositioningAdapter {
  QOR_DECLARE_CLASS(QorVynCaptureInstanceExtIViewPositioning)
 public:
  QorVynCaptureInstanceExtIViewPositioning();
  ~QorVynCaptureInstanceExtIViewPositioning() override;

  /// Places the instance at the point the node positioning gives (snapped onto the alignment with
  /// its father node, or the point itself), drags the child nodes by the same move, then
  /// dispatches a `QorZebModifyMatrix` on the core view instance.
  HRESULT SetOrigin(const QorMathPoint2D& iOrigin) override;
  /// Turns the instance to the angle (degrees) and the child nodes by the change about the
  /// instance's origin. Dispatches nothing of its own: each child's move is notified by the child.
  HRESULT SetAngle(double iDegrees) override;

  // The operations of QorIZebPosition2D, in its order; the same answers as view instances.
  virtual QorMathTransformation2D Get2DObjectTransfo();
  virtual HRESULT Get2DObjectPosition(double& oX, double& oY);
  virtual HRESULT Get2DObjectRotation(double& oRadians);
  virtual unsigned char ApplyRotation();
  virtual HRESULT Get2DObjectScale(double& oScale);
  virtual unsigned char ApplyScale();
};
