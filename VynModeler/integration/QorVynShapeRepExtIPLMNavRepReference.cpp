/*
 * Presents "PCCMemVYNShapeRep" objects to the PLM navigation as shape representations, leaving the
 * listing of instances to the base adapter.
 */
#include "integration/QorVynShapeRepExtIPLMNavRepReference.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynShapeRepExtIPLMNavRepReference, TypeOfClass_StatelessExtension,
                    QorVynExtIPLMNavRepReferenceAdapter, "PCCMemVYNShapeRep")
VYN_REGISTER_BOA(QorIPLMNavRepReference, QorVynShapeRepExtIPLMNavRepReference)

QorVynShapeRepExtIPLMNavRepReference::QorVynShapeRepExtIPLMNavRepReference() = default;
QorVynShapeRepExtIPLMNavRepReference::~QorVynShapeRepExtIPLMNavRepReference() = default;

HRESULT QorVynShapeRepExtIPLMNavRepReference::ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) {
  // An expected count of 0 makes having no instance the normal case here, not a failure.
  return ListExpectedRepInstances(oInstances, 0);
}

int QorVynShapeRepExtIPLMNavRepReference::IsShapeRepresentation() { return 1; }
