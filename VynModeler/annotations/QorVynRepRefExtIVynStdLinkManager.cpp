#include "annotations/QorVynRepRefExtIVynStdLinkManager.h"

#include "QorIVynCoreFeatContAccess.h"
#include "VynCoreParams.h"
#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynRepRefExtIVynStdLinkManager, TypeOfClass_StatelessExtension, QorIVynStdLinkManager,
                    "PCCMemVYNSheet", "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemMBDView", "PCCMemLocationPlanView", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynStdLinkManager, QorVynRepRefExtIVynStdLinkManager)

QOR_IMPLEMENT_CLASS(QorESymbolRepVynStandardManager, TypeOfClass_StatelessExtension, QorIVynStdLinkManager,
                    "PCCMemVYNShapeRep")
VYN_REGISTER_BOA(QorIVynStdLinkManager, QorESymbolRepVynStandardManager)

QorIContainer_var QorVynRepRefExtIVynStdLinkManager::GetVynStandardFeatCont() {
  QorIVynCoreFeatContAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorIContainer_var container = access->GetFeatContainer();
  if (VYN_NULL(container, "NULL handler")) return nullptr;
  return container;
}

QorIContainer_var QorESymbolRepVynStandardManager::GetVynStandardFeatCont() {
  QorIVynCoreViewStreamFeatContAccess_var access(this);
  if (VYN_NULL(access, "NULL handler")) return nullptr;
  QorIContainer_var container;
  access->GetViewStreamFeatContainer(container, VynCoreParams::VIEW_FEATCONT);
  return container;
}
