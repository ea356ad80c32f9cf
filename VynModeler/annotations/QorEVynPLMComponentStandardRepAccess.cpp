#include "annotations/QorEVynPLMComponentStandardRepAccess.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynPLMComponentStandardRepAccess, TypeOfClass_StatelessExtension,
                    QorVynStandardRepAccessAdapter, "PCCMemVYNView", "PCCMemMBDView", "PCCMemVYNSheet",
                    "PCCMemVYNShapeRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNDetailTemplate", "PCCMemVYNTextTemplate",
                    "PCCMemVYNLabelTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIZebStandardRepAccess, QorEVynPLMComponentStandardRepAccess)
