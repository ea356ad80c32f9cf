/*
 * Presents the modeler's stream representations to the PLM navigation as non-shape
 * representations. The listing itself is done by the base adapter, and this class supplies the
 * number of instances to expect.
 */
#include "integration/QorVynRepReferenceExtIPLMNavRepReference.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorVynRepReferenceExtIPLMNavRepReference, TypeOfClass_StatelessExtension,
                    QorVynExtIPLMNavRepReferenceAdapter, "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep",
                    "PCCMemRYXSheetStream", "PCCMemVYNStream")
VYN_REGISTER_BOA(QorIPLMNavRepReference, QorVynRepReferenceExtIPLMNavRepReference)

QorVynRepReferenceExtIPLMNavRepReference::QorVynRepReferenceExtIPLMNavRepReference() = default;
QorVynRepReferenceExtIPLMNavRepReference::~QorVynRepReferenceExtIPLMNavRepReference() = default;

HRESULT QorVynRepReferenceExtIPLMNavRepReference::ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) {
  // The 1 is the expected number of representation instances; the shape counterpart passes 0 to
  // the same base method.
  return ListExpectedRepInstances(oInstances, 1);
}

int QorVynRepReferenceExtIPLMNavRepReference::IsShapeRepresentation() { return 0; }
