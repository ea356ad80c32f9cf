/*
 * Gives product and representation references the marker interface and nothing more; the type
 * names listed in the class macro decide which objects carry it.
 */
#include "views/QorENMVReferenceAnnotatedComponent.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorENMVReferenceAnnotatedComponent, TypeOfClass_StatelessExtension, QorIAnnotatedComponent,
                    "PCCMemNMVReference", "PCCMemNMVRepReference")
VYN_REGISTER_BOA(QorIAnnotatedComponent, QorENMVReferenceAnnotatedComponent)

QorENMVReferenceAnnotatedComponent::QorENMVReferenceAnnotatedComponent() = default;
QorENMVReferenceAnnotatedComponent::~QorENMVReferenceAnnotatedComponent() = default;
