/*
 * Registers three stateless extensions, each answering one marker interface for one component
 * type. They add no operations of their own: what counts is that the interface can be obtained
 * from the object.
 */
#include "annotations/QorVyn3DShapeMarkers.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVyn3DShape, TypeOfClass_StatelessExtension, QorIVyn3DShape, "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIVyn3DShape, QorEVyn3DShape)

QOR_IMPLEMENT_CLASS(QorEVyn3DShapeInstance, TypeOfClass_StatelessExtension, QorIVyn3DShapeInstance,
                    "PCCMemVYN3DShapeInstance")
VYN_REGISTER_BOA(QorIVyn3DShapeInstance, QorEVyn3DShapeInstance)

QOR_IMPLEMENT_CLASS(QorEZebSupplementalGeometry, TypeOfClass_StatelessExtension, QorIZebSupplementalGeometry,
                    "PCCMemVYNSupplementalGeometry")
VYN_REGISTER_BOA(QorIZebSupplementalGeometry, QorEZebSupplementalGeometry)
