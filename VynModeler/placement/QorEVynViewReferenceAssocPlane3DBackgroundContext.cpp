/*
 * Sets up the 3D background context of a view: the constructor passes a rule set holding true and
 * the value 1 to the starter-based base class, which does the work, and the registrations publish
 * it under the context interface and its observable.
 */
#include "placement/QorEVynViewReferenceAssocPlane3DBackgroundContext.h"

#include "frame/QorVynRegistration.h"
#include "interfaces/QorIVynViewAssocPlaneObservable.h"

QOR_IMPLEMENT_CLASS(QorEVynViewReferenceAssocPlane3DBackgroundContext, TypeOfClass_DataExtension,
                    QorVynViewAssocPlane3DBackgroundContextAdapter, "PCCMemVYNView")
VYN_REGISTER_BOA(QorIVynViewAssocPlane3DBackgroundContext, QorEVynViewReferenceAssocPlane3DBackgroundContext)
VYN_REGISTER_TIE(QorIVynViewAssocPlaneObservable, QorEVynViewReferenceAssocPlane3DBackgroundContext)

QorEVynViewReferenceAssocPlane3DBackgroundContext::QorEVynViewReferenceAssocPlane3DBackgroundContext()
    : QorVynStarterAssocPlane3DBackgroundContext(QorVynStarterModeStore::Rules{true}, 1) {}
QorEVynViewReferenceAssocPlane3DBackgroundContext::~QorEVynViewReferenceAssocPlane3DBackgroundContext() = default;
