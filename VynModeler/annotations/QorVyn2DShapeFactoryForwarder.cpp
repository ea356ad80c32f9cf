/*
 * Sends 2D shape creations to a factory that the deriving class supplies. The operations look the
 * target up anew on each call and keep no copy of it. A missing target gives a null handle of the
 * result type, so callers have to test what they get. The form that takes a transformation only
 * rearranges its coefficients and then goes through the first form.
 */
#include "annotations/QorVyn2DShapeFactoryForwarder.h"

#include "frame/QorVynCheck.h"

QorIVyn2DShapeFactory_var QorVyn2DShapeFactoryForwarder::Target() {
  // TargetFactory may already have reported a broken link; the check below adds the forwarder's
  // own report, whichever class derives from it.
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShapeFactory_var();
  return factory;
}

QorIVyn2DShape_var QorVyn2DShapeFactoryForwarder::Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                                                double iCornerRadius) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVyn2DShape_var();
  return factory->Create2DShape(iPlacement, iWidth, iHeight, iCornerRadius);
}

QorIVyn2DShape_var QorVyn2DShapeFactoryForwarder::Create2DShape(const QorMathTransformation2D& iPlacement,
                                                                double iWidth, double iHeight) {
  double c[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  iPlacement.GetCoef(c);
  // The coefficients end with the origin, while the placement starts with it. A pure translation
  // by (10, 20) gives c = {1, 0, 0, 1, 10, 20} and so placement = {10, 20, 1, 0, 0, 1}.
  const double placement[6] = {c[4], c[5], c[0], c[1], c[2], c[3]};
  // No target is looked up here: the first form does that, and its null handle comes back
  // unchanged.
  return Create2DShape(placement, iWidth, iHeight, 0.0);
}

QorIVynArcCircle_var QorVyn2DShapeFactoryForwarder::CreateArcCircle(const double* iCenter, double iRadius,
                                                                    double iStartAngle, double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynArcCircle_var();
  return factory->CreateArcCircle(iCenter, iRadius, iStartAngle, iEndAngle);
}

QorIVynPolyline_var QorVyn2DShapeFactoryForwarder::CreatePolyline(const QorListOfPoint2D& iVertices) {
  // A polyline needs at least one segment, hence two vertices: a list of one is refused, a list of
  // two passes.
  if (VYN_FALSE(iVertices.Size() >= 2, "")) return QorIVynPolyline_var();
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}

QorIVynArcEllipse_var QorVyn2DShapeFactoryForwarder::CreateArcEllipse(const double* iCenter, double iMajorRadius,
                                                                      double iMinorRadius, double iStartAngle,
                                                                      double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynArcEllipse_var();
  return factory->CreateArcEllipse(iCenter, iMajorRadius, iMinorRadius, iStartAngle, iEndAngle);
}

QorIVynLine_var QorVyn2DShapeFactoryForwarder::CreateLine(const double* iStart, const double* iEnd) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynLine_var QorVyn2DShapeFactoryForwarder::CreateLine(QorIVynPoint* iStart, QorIVynPoint* iEnd) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynPoint_var QorVyn2DShapeFactoryForwarder::CreatePoint(const double* iPosition) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynPoint_var();
  return factory->CreatePoint(iPosition);
}

// The list goes on uncounted in this form; the two-vertex check belongs to the form that takes a
// reference.
QorIVynPolyline_var QorVyn2DShapeFactoryForwarder::CreatePolyline(const QorListOfPoint2D* iVertices) {
  QorIVyn2DShapeFactory_var factory = Target();
  if (!factory) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}
