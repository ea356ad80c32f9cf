/*
 * Binds the starter-based background context to captures. The constructor only hands the base
 * class its rules, with false as the single value, and a 0; the behaviour is inherited. The
 * context is registered through a BOA and the observable interface through a tie.
 */
#include "placement/QorEVynCaptureReferenceAssocPlane3DBackgroundContext.h"

#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"

QOR_IMPLEMENT_CLASS(QorEVynCaptureReferenceAssocPlane3DBackgroundContext, TypeOfClass_DataExtension,
                    QorVynViewAssocPlane3DBackgroundContextAdapter, "PCCMemVYNCapture")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContext, QorEVynCaptureReferenceAssocPlane3DBackgroundContext)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneObservable, QorEVynCaptureReferenceAssocPlane3DBackgroundContext)

QorEVynCaptureReferenceAssocPlane3DBackgroundContext::QorEVynCaptureReferenceAssocPlane3DBackgroundContext()
    : QorVynStarterAssocPlane3DBackgroundContext(QorVynStarterModeStore::Rules{false}, 0) {}
QorEVynCaptureReferenceAssocPlane3DBackgroundContext::~QorEVynCaptureReferenceAssocPlane3DBackgroundContext() = default;
