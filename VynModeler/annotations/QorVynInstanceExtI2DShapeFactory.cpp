/*
 * Finds the shape factory for a view instance by going to the reference it instantiates and asking
 * that for its factory interface. The inherited forwarder calls this lookup for its creations and
 * hands the results back. Each link on the way has its own check, and a break in any of them gives
 * a null handle.
 */
#include "annotations/QorVynInstanceExtI2DShapeFactory.h"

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
  // The interface is asked of the reference, not of the instance: the instance's own factory is
  // this class and would lead back here.
  QorIVyn2DShapeFactory_var factory(reference);
  if (VYN_NULL(factory, "NULL handler")) return QorIVyn2DShapeFactory_var();
  return factory;
}
