/*
 * Registers the adapter's standard manager for the component types listed below. The class adds no
 * state and no override, so its behaviour is the adapter's, and the registration list alone
 * decides which types get it here.
 */
#include "annotations/QorVynPLMComponentExtIVynStandardManager.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynPLMComponentExtIVynStandardManager, TypeOfClass_StatelessExtension,
                    QorVynStandardManagerAdapter, "PCCMemVYNView", "PCCMemMBDView", "PCCMemVYNSheet",
                    "PCCMemVYNShapeRep", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNDetailTemplate", "PCCMemVYNTextTemplate",
                    "PCCMemVYNLabelTemplate", "PCCMemVYNTableTemplate", "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynStandardManager, QorVynPLMComponentExtIVynStandardManager)
