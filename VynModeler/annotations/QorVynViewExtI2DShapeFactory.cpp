#include "annotations/QorVynViewExtI2DShapeFactory.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynCoreViewFeatAccess.h"

QOR_IMPLEMENT_CLASS(QorVynViewExtI2DShapeFactory, TypeOfClass_StatelessExtension, QorIVyn2DShapeFactory,
                    "PCCMemVYNView", "PCCMemVYNBackgroundViewRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVyn2DShapeFactory, QorVynViewExtI2DShapeFactory)

QorVynViewExtI2DShapeFactory::QorVynViewExtI2DShapeFactory() = default;
QorVynViewExtI2DShapeFactory::~QorVynViewExtI2DShapeFactory() = default;

QorIVyn2DShapeFactory_var QorVynViewExtI2DShapeFactory::TargetFactory() {
  QorIVynCoreViewFeatAccess_var access(GetImpl());
  if (VYN_NULL(access, "NULL handler")) return QorIVyn2DShapeFactory_var();
  QorIVyn2DShapeFactory_var factory(access->GetCoreViewFeature());
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShapeFactory_var();
  return factory;
}

QorIVyn2DShape_var QorVynViewExtI2DShapeFactory::Create2DShapeFromTransformation(
    QorIVyn2DShapeFactory& iSelf, const QorMathTransformation2D& iPlacement, double iWidth, double iHeight) {
  double c[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  iPlacement.GetCoef(c);
  // The placement names the origin first, then the images of the axes.
  const double placement[6] = {c[4], c[5], c[0], c[1], c[2], c[3]};
  return iSelf.Create2DShape(placement, iWidth, iHeight, 0.0);
}

QorIVyn2DShape_var QorVynViewExtI2DShapeFactory::Create2DShape(const double* iPlacement, double iWidth, double iHeight,
                                                               double iCornerRadius) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShape_var();
  return factory->Create2DShape(iPlacement, iWidth, iHeight, iCornerRadius);
}

QorIVyn2DShape_var QorVynViewExtI2DShapeFactory::Create2DShape(const QorMathTransformation2D& iPlacement, double iWidth,
                                                               double iHeight) {
  return Create2DShapeFromTransformation(*this, iPlacement, iWidth, iHeight);
}

QorIVynArcCircle_var QorVynViewExtI2DShapeFactory::CreateArcCircle(const double* iCenter, double iRadius,
                                                                   double iStartAngle, double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynArcCircle_var();
  return factory->CreateArcCircle(iCenter, iRadius, iStartAngle, iEndAngle);
}

QorIVynPolyline_var QorVynViewExtI2DShapeFactory::CreatePolyline(const QorListOfPoint2D& iVertices) {
  if (VYN_FALSE(iVertices.Size() >= 2, "")) return QorIVynPolyline_var();
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}

QorIVynArcEllipse_var QorVynViewExtI2DShapeFactory::CreateArcEllipse(const double* iCenter, double iMajorRadius,
                                                                     double iMinorRadius, double iStartAngle,
                                                                     double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynArcEllipse_var();
  return factory->CreateArcEllipse(iCenter, iMajorRadius, iMinorRadius, iStartAngle, iEndAngle);
}

QorIVynLine_var QorVynViewExtI2DShapeFactory::CreateLine(const double* iStart, const double* iEnd) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynLine_var QorVynViewExtI2DShapeFactory::CreateLine(QorIVynPoint* iStart, QorIVynPoint* iEnd) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynPoint_var QorVynViewExtI2DShapeFactory::CreatePoint(const double* iPosition) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPoint_var();
  return factory->CreatePoint(iPosition);
}

QorIVynPolyline_var QorVynViewExtI2DShapeFactory::CreatePolyline(const QorListOfPoint2D* iVertices) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}
