// The one body of the 2D shape factories of views and view instances: every creation goes to a
// target factory that the deriving class finds.
#pragma once

#include "QorIVyn2DShapeFactory.h"

/// Each operation hands its arguments unchanged to the target factory and its handle back; a null
/// handle, after a failed check ("NULL handler"), when there is no target.
class QorVyn2DShapeFactoryForwarder : public QorIVyn2DShapeFactory {
 public:
  QorIVyn2DShape_var Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                   double iCornerRadius) override;
  /// The first form (through the virtual table) at the placement c5, c6, c1, c2, c3, c4 of the
  /// transformation's coefficients (the origin first, then the images of X and Y), corner 0.0.
  QorIVyn2DShape_var Create2DShape(const QorMathTransformation2D& iPlacement, double iWidth, double iHeight) override;
  QorIVynArcCircle_var CreateArcCircle(const double* iCenter, double iRadius, double iStartAngle,
                                       double iEndAngle) override;
  /// Refused ("BOOL IS FALSE", null) for fewer than two vertices, before any factory is looked for.
  QorIVynPolyline_var CreatePolyline(const QorListOfPoint2D& iVertices) override;
  QorIVynArcEllipse_var CreateArcEllipse(const double* iCenter, double iMajorRadius, double iMinorRadius,
                                         double iStartAngle, double iEndAngle) override;
  QorIVynLine_var CreateLine(const double* iStart, const double* iEnd) override;
  QorIVynLine_var CreateLine(QorIVynPoint* iStart, QorIVynPoint* iEnd) override;
  QorIVynPoint_var CreatePoint(const double* iPosition) override;
  QorIVynPolyline_var CreatePolyline(const QorListOfPoint2D* iVertices) override;

 protected:
  /// The factory the operations go to; null after a failed check when a link is missing.
  virtual QorIVyn2DShapeFactory_var TargetFactory() = 0;

 private:
  /// The target, with the forwarder's own check when there is none.
  QorIVyn2DShapeFactory_var Target();
};
