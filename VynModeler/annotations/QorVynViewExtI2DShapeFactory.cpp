/*
 * Finds the factory that makes the 2D shapes of a view by going from the extended object through
 * its feature access to the core view feature, anew at each call.
 */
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
  // The factory has to be asked of the core feature: the extended object answers the same
  // interface with this very extension, so asking it would lead back here.
  QorIVyn2DShapeFactory_var factory(access->GetCoreViewFeature());
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShapeFactory_var();
  return factory;
}
