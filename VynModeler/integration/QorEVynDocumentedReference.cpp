#include "integration/QorEVynDocumentedReference.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynDocumentedReference, TypeOfClass_StatelessExtension, QorPLMDocumentedReferenceAdapter,
                    "PCCMemVYNLayout", "PCCMemVYNSheet", "PCCMemVYNView", "PCCMemRYXSheet", "PCCMemLocationPlanView",
                    "PCCMemVYNCapture", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemVYNSheetInstance", "PCCMemVYNViewInstance", "PCCMemRYXSheetInstance",
                    "PCCMemLocationPlanViewInstance", "PCCMemVYNCaptureInstance", "PCCMemSequenceDiagramInstance",
                    "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance",
                    "VYNLayout_PLMDocumentedReference", "VYNSheet_PLMDocumentedReference",
                    "VYNView_PLMDocumentedReference", "RYXSheet_PLMDocumentedReference",
                    "VYNSheetInstance_PLMDocumentedReference", "VYNViewInstance_PLMDocumentedReference",
                    "RYXSheetInstance_PLMDocumentedReference")
VYN_REGISTER_BOA(QorIPLMDocumentedReference, QorEVynDocumentedReference)

QorEVynDocumentedReference::QorEVynDocumentedReference() = default;
QorEVynDocumentedReference::~QorEVynDocumentedReference() = default;

unsigned char QorEVynDocumentedReference::CanAttachDocuments() { return 1; }

unsigned char QorEVynDocumentedReference::CanDetachDocuments() { return 1; }
