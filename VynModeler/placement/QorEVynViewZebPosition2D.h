// 2D position of views: a view has no place of its own on a sheet; only its scale takes part,
// and only while the view holds its own scale.
#pragma once

#include "QorIZebPosition2D.h"

class QorEVynViewZebPosition2D : public QorIZebPosition2D {
  QOR_DECLARE_CLASS(QorEVynViewZebPosition2D)
 public:
  QorEVynViewZebPosition2D();
  ~QorEVynViewZebPosition2D() override;

  /// The identity with the view's `Get2DObjectScale`; the identity after a check without a core view.
  QorMathTransformation2D Get2DObjectTransfo() override;
  /// S_FALSE, nothing written.
  HRESULT Get2DObjectPosition(double& oX, double& oY) override;
  /// S_FALSE, nothing written.
  HRESULT Get2DObjectRotation(double& oRadians) override;
  unsigned char ApplyRotation() override;
  /// The core view's scale when the view holds its own scale, else 1 (the instance holds it).
  HRESULT Get2DObjectScale(double& oScale) override;
  unsigned char ApplyScale() override;
};
