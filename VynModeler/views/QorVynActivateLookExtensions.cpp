/*
 * Binds the activate look to three groups of late types, each through its own extension class. The
 * classes add no behaviour: whether a flag is kept or redirected is decided at run time by the
 * adapter's test for QorIVynPLMInstance, not by the class an object is bound to.
 */
#include "views/QorVynActivateLookExtensions.h"

#include "frame/QorVynRegistration.h"

// A data extension, because the inherited m_flag holds a value for each object and a stateless
// extension has no place for one. The same holds for the two classes below.
QOR_IMPLEMENT_CLASS(QorEVynCaptureInstanceActivateLook, TypeOfClass_DataExtension, QorVynActivateLookAdapter,
                    "PCCMemVYNCaptureInstance", "PCCMemVYNSheetInstance", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemMBDViewInstance")
VYN_REGISTER_BOA(QorIVynActivateLook, QorEVynCaptureInstanceActivateLook)

QOR_IMPLEMENT_CLASS(QorEVynSymbolReferenceActivateLook, TypeOfClass_DataExtension, QorVynActivateLookAdapter,
                    "VynSymbolReference")
VYN_REGISTER_BOA(QorIVynActivateLook, QorEVynSymbolReferenceActivateLook)

QOR_IMPLEMENT_CLASS(QorEVynViewActivateLook, TypeOfClass_DataExtension, QorVynActivateLookAdapter, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView", "PCCMemVYNCapture", "PCCMemVYNAnnotationSet", "PCCMemVYNSheet",
                    "PCCMemVYNSupplementalGeometry", "PCCMemMBDView")
VYN_REGISTER_BOA(QorIVynActivateLook, QorEVynViewActivateLook)

QorEVynCaptureInstanceActivateLook::QorEVynCaptureInstanceActivateLook() = default;
QorEVynCaptureInstanceActivateLook::~QorEVynCaptureInstanceActivateLook() = default;
QorEVynSymbolReferenceActivateLook::QorEVynSymbolReferenceActivateLook() = default;
QorEVynSymbolReferenceActivateLook::~QorEVynSymbolReferenceActivateLook() = default;
QorEVynViewActivateLook::QorEVynViewActivateLook() = default;
QorEVynViewActivateLook::~QorEVynViewActivateLook() = default;
