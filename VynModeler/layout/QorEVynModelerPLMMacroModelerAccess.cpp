#include "layout/QorEVynModelerPLMMacroModelerAccess.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynModelerPLMMacroModelerAccess, TypeOfClass_StatelessExtension, PLMIMacroModelerAccess,
                    "PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemVYNSheetInstance", "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagram", "PCCMemSequenceDiagramInstance",
                    "PCCMemVYNShapeRep", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram", "PCCMemContextDiagram",
                    "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance", "PCCMemLocationPlanView",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCapture", "PCCMemVYNCaptureInstance",
                    "PCCMemVYNTableTemplate", "PCCMemVYNTextTemplate", "PCCMemVYNLabelTemplate",
                    "PCCMemVYNDetailTemplate", "PCCMemVYNSupplementalGeometry", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemVYN3DShape", "PCCMemVYN3DShapeInstance", "PCCMemVYNAnnotationSet", "PCCMemMBDView",
                    "PCCMemMBDViewInstance", "PCCMemVYNViewStream", "PCCMemVYNStandardRep", "PCCMemVYNAnnotatedProduct",
                    "PCCMemVYNIsAPresentationOf", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(PLMIMacroModelerAccess, QorEVynModelerPLMMacroModelerAccess)

QorEVynModelerPLMMacroModelerAccess::QorEVynModelerPLMMacroModelerAccess() = default;
QorEVynModelerPLMMacroModelerAccess::~QorEVynModelerPLMMacroModelerAccess() = default;

QorString QorEVynModelerPLMMacroModelerAccess::GetModelerName() { return VynModelerDefinitions::VYNModelerName; }
