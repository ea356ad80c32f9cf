// The 2D shape factory of views and their kinds (diagrams, location plans, background views,
// captures): every creation goes to the factory of the object's core view feature.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVyn2DShapeFactory.h"

class ExportedByVynModeler QorVynViewExtI2DShapeFactory : public QorIVyn2DShapeFactory {
  QOR_DECLARE_CLASS(QorVynViewExtI2DShapeFactory)
 public:
  QorVynViewExtI2DShapeFactory();
  ~QorVynViewExtI2DShapeFactory() override;

  // Each operation hands its arguments unchanged to the core view feature's factory and its result
  // back; a null handle, after failed checks, when there is no such factory.
  QorIVyn2DShape_var Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                   double iCornerRadius) override;
  /// The first form (through the virtual table) at the placement c5, c6, c1, c2, c3, c4 of the
  /// transformation's coefficients, without corner radius.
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

  /// The body of the transformation form shared by the view and instance factories: the first form
  /// of the given factory (its own virtual table) at the transformation's placement, corner 0.0.
  static QorIVyn2DShape_var Create2DShapeFromTransformation(QorIVyn2DShapeFactory& iSelf,
                                                            const QorMathTransformation2D& iPlacement, double iWidth,
                                                            double iHeight);

 private:
  /// The factory of the core view feature; null after a failed check.
  QorIVyn2DShapeFactory_var TargetFactory();
};
