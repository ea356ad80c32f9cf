#include "integration/QorVynComponentExtIPLMNavEntity.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorIPLMClientCoreEntity.h"
#include "QorIVynPLMEntity.h"

QOR_IMPLEMENT_CLASS(QorVynComponentExtIPLMNavEntity, TypeOfClass_StatelessExtension, QorPLMNavEntityAdapter,
                    "PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemVYNSheetInstance", "PCCMemVYNBackgroundViewRep",
                    "PCCMemVYNBackgroundViewRepInstance", "PCCMemVYNView", "PCCMemSequenceDiagramInstance",
                    "PCCMemSequenceDiagram", "PCCMemVYNViewInstance", "PCCMemVYNViewStream",
                    "PCCMemVYNViewStreamInstance", "PCCMemVYNShapeRep", "PCCMemRYXSheet", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance",
                    "PCCMemContextDiagramInstance", "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance", "PCCMemVYNAnnotationSet",
                    "PCCMemMBDView", "PCCMemMBDViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance",
                    "PCCMemVYNTableTemplate", "PCCMemVYNTextTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate", "PCCMemVYNSupplementalGeometry", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYN3DShape", "PCCMemVYN3DShapeInstance")
VYN_REGISTER_BOA(QorIPLMNavEntity, QorVynComponentExtIPLMNavEntity)

QorVynComponentExtIPLMNavEntity::QorVynComponentExtIPLMNavEntity() = default;
QorVynComponentExtIPLMNavEntity::~QorVynComponentExtIPLMNavEntity() = default;

HRESULT QorVynComponentExtIPLMNavEntity::GetCoreType(int& oCoreType) {
  QorIVynPLMEntity_var entity(GetImpl());
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  oCoreType = entity->GetCoreType();
  return S_OK;
}

HRESULT QorVynComponentExtIPLMNavEntity::SetNavigationContext(void* iFirst, void* iSecond) {
  QorIVynPLMEntity_var entity(GetImpl());
  if (VYN_NULL(entity, "NULL handler")) return E_UNEXPECTED;
  QorIPLMClientCoreEntity_var clientCore(entity->GetPLMComponent());
  if (VYN_NULL(clientCore, "")) return E_UNEXPECTED;
  if (VYN_FAILED_HR(clientCore->SetNavigationContext(iFirst, iSecond), "")) return E_UNEXPECTED;
  return S_OK;
}
