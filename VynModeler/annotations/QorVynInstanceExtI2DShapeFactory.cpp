#include "annotations/QorVynInstanceExtI2DShapeFactory.h"

#include "annotations/QorVynViewExtI2DShapeFactory.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynInstanceExtI2DShapeFactory, TypeOfClass_StatelessExtension, QorIVyn2DShapeFactory,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemVYNBackgroundViewRepInstance", "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVyn2DShapeFactory, QorVynInstanceExtI2DShapeFactory)

QorVynInstanceExtI2DShapeFactory::QorVynInstanceExtI2DShapeFactory() = default;
QorVynInstanceExtI2DShapeFactory::~QorVynInstanceExtI2DShapeFactory() = default;

QorIVyn2DShapeFactory_var QorVynInstanceExtI2DShapeFactory::TargetFactory() {
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return QorIVyn2DShapeFactory_var();
  QorBaseUnknown_var reference = instance->GetReference();
  if (VYN_NULL(reference, "NULL handler")) return QorIVyn2DShapeFactory_var();
  QorIVyn2DShapeFactory_var factory(reference);
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShapeFactory_var();
  return factory;
}

QorIVyn2DShape_var QorVynInstanceExtI2DShapeFactory::Create2DShape(const double* iPlacement, double iWidth,
                                                                   double iHeight, double iCornerRadius) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShape_var();
  return factory->Create2DShape(iPlacement, iWidth, iHeight, iCornerRadius);
}

QorIVyn2DShape_var QorVynInstanceExtI2DShapeFactory::Create2DShape(const QorMathTransformation2D& iPlacement,
                                                                   double iWidth, double iHeight) {
  return QorVynViewExtI2DShapeFactory::Create2DShapeFromTransformation(*this, iPlacement, iWidth, iHeight);
}

QorIVynArcCircle_var QorVynInstanceExtI2DShapeFactory::CreateArcCircle(const double* iCenter, double iRadius,
                                                                       double iStartAngle, double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynArcCircle_var();
  return factory->CreateArcCircle(iCenter, iRadius, iStartAngle, iEndAngle);
}

QorIVynPolyline_var QorVynInstanceExtI2DShapeFactory::CreatePolyline(const QorListOfPoint2D& iVertices) {
  if (VYN_FALSE(iVertices.Size() >= 2, "")) return QorIVynPolyline_var();
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}

QorIVynArcEllipse_var QorVynInstanceExtI2DShapeFactory::CreateArcEllipse(const double* iCenter, double iMajorRadius,
                                                                         double iMinorRadius, double iStartAngle,
                                                                         double iEndAngle) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynArcEllipse_var();
  return factory->CreateArcEllipse(iCenter, iMajorRadius, iMinorRadius, iStartAngle, iEndAngle);
}

QorIVynLine_var QorVynInstanceExtI2DShapeFactory::CreateLine(const double* iStart, const double* iEnd) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynLine_var QorVynInstanceExtI2DShapeFactory::CreateLine(QorIVynPoint* iStart, QorIVynPoint* iEnd) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynLine_var();
  return factory->CreateLine(iStart, iEnd);
}

QorIVynPoint_var QorVynInstanceExtI2DShapeFactory::CreatePoint(const double* iPosition) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPoint_var();
  return factory->CreatePoint(iPosition);
}

QorIVynPolyline_var QorVynInstanceExtI2DShapeFactory::CreatePolyline(const QorListOfPoint2D* iVertices) {
  QorIVyn2DShapeFactory_var factory = TargetFactory();
  if (VYN_NULL(factory, "NULL handler")) return QorIVynPolyline_var();
  return factory->CreatePolyline(iVertices);
}
