/*
 * Contains no behaviour of its own: its whole effect is the registration, which makes the listed
 * types answer QorIZebView.
 */
#include "layout/QorVynExtIZebView.h"

#include "frame/QorVynRegistration.h"

// The list is the only place that decides which types count as views, and a type and its instance
// are separate entries: a new diagram needs both names here. The four template kinds are each
// listed under two names, with and without the "PCCMem" prefix.
QOR_IMPLEMENT_CLASS(QorVynExtIZebView, TypeOfClass_StatelessExtension, QorIZebView, "PCCMemVYNView",
                    "PCCMemVYNViewInstance", "PCCMemVYNBackgroundViewRep", "PCCMemVYNBackgroundViewRepInstance",
                    "PCCMemSequenceDiagram", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagram",
                    "PCCMemStateMachineDiagram", "PCCMemContextDiagram", "PCCMemAllocationDiagram",
                    "PCCMemActivityDiagram", "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance",
                    "PCCMemContextDiagramInstance", "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "PCCMemLocationPlanView", "PCCMemLocationPlanViewInstance", "PCCMemVYNTextTemplate",
                    "VYNTextTemplate", "PCCMemVYNTableTemplate", "VYNTableTemplate", "PCCMemVYNLabelTemplate",
                    "VYNLabelTemplate", "PCCMemVYNDetailTemplate", "VYNDetailTemplate", "PCCMemVYNCapture",
                    "PCCMemVYNCaptureInstance")
VYN_REGISTER_BOA(QorIZebView, QorVynExtIZebView)

QorVynExtIZebView::QorVynExtIZebView() = default;
QorVynExtIZebView::~QorVynExtIZebView() = default;
