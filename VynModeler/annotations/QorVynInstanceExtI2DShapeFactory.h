// The 2D shape factory of view instances and their kinds: every creation goes to the factory of the
// reference the instance instantiates (the view-side factory of that reference).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVyn2DShapeFactory.h"

class ExportedByVynModeler QorVynInstanceExtI2DShapeFactory : public QorIVyn2DShapeFactory {
  QOR_DECLARE_CLASS(QorVynInstanceExtI2DShapeFactory)
 public:
  QorVynInstanceExtI2DShapeFactory();
  ~QorVynInstanceExtI2DShapeFactory() override;

  // Each operation hands its arguments unchanged to the instantiated reference's factory and its
  // result back; a null handle, after failed checks, when there is no such factory.
  QorIVyn2DShape_var Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                   double iCornerRadius) override;
  /// The first form (through the virtual table) at the transformation's placement, corner 0.0.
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

 private:
  /// The factory of the instantiated reference; null after a failed check.
  QorIVyn2DShapeFactory_var TargetFactory();
};
