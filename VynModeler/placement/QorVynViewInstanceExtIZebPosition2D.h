// 2D position of view, diagram, location-plan and MBD-view instances, read from their core view
// instance. The rotation is the stored angle, in radians.
#pragma once

#include "QorIZebPosition2D.h"

class QorVynViewInstanceExtIZebPosition2D : public QorIZebPosition2D {
  QOR_DECLARE_CLASS(QorVynViewInstanceExtIZebPosition2D)
 public:
  QorVynViewInstanceExtIZebPosition2D();
  ~QorVynViewInstanceExtIZebPosition2D() override;

  /// Scale, then rotation, then translation; the identity after one check without a core view instance.
  QorMathTransformation2D Get2DObjectTransfo() override;
  HRESULT Get2DObjectPosition(double& oX, double& oY) override;
  HRESULT Get2DObjectRotation(double& oRadians) override;
  unsigned char ApplyRotation() override;
  HRESULT Get2DObjectScale(double& oScale) override;
  unsigned char ApplyScale() override;
};
