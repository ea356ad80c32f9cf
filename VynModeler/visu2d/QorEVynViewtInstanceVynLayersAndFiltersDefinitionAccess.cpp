/*
 * Registers the layers and filters access for the instances of views, diagrams, location plans,
 * captures and background view representations. The behaviour is inherited from the instance
 * adapter, so a new kind of instance needs just its type name in the list below.
 */
#include "visu2d/QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess.h"

#include "frame/QorVynRegistration.h"

// The adapter has no meta object of its own: the interface is the meta base.
QOR_IMPLEMENT_CLASS(QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess, TypeOfClass_StatelessExtension,
                    QorIVynLayersAndFiltersDefinitionAccess, "PCCMemVYNViewInstance",
                    "PCCMemVYNBackgroundViewRepInstance", "PCCMemSequenceDiagramInstance",
                    "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIVynLayersAndFiltersDefinitionAccess, QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess)

using InstanceAccess = QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess;
// The alias shortens the qualifier alone; constructor and destructor still carry the full class
// name.
InstanceAccess::QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess() = default;
InstanceAccess::~QorEVynViewtInstanceVynLayersAndFiltersDefinitionAccess() = default;
