#include "integration/QorVyn3DShapeExtIPLMNavRepReference.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVyn3DShapeExtIPLMNavRepReference, TypeOfClass_StatelessExtension,
                    QorVynExtIPLMNavRepReferenceAdapter, "PCCMemVYN3DShape")
VYN_REGISTER_BOA(QorIPLMNavRepReference, QorVyn3DShapeExtIPLMNavRepReference)

QorVyn3DShapeExtIPLMNavRepReference::QorVyn3DShapeExtIPLMNavRepReference() = default;
QorVyn3DShapeExtIPLMNavRepReference::~QorVyn3DShapeExtIPLMNavRepReference() = default;

HRESULT QorVyn3DShapeExtIPLMNavRepReference::ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) {
  return ListExpectedRepInstances(oInstances, 1);
}

int QorVyn3DShapeExtIPLMNavRepReference::IsShapeRepresentation() { return 0; }
