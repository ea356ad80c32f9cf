/*
 * Gives annotation sets the PLMIReplaceReference interface through a stateless extension bound to
 * PCCMemVYNAnnotationSet: the inherited adapter carries out the replacement, and the one override
 * supplies the type name, read from the shared VynModelerDefinitions record.
 */
#include "annotations/QorEVynAnnotationSetPLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynAnnotationSetPLMReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "PCCMemVYNAnnotationSet")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEVynAnnotationSetPLMReplaceReference)

QorEVynAnnotationSetPLMReplaceReference::QorEVynAnnotationSetPLMReplaceReference() = default;
QorEVynAnnotationSetPLMReplaceReference::~QorEVynAnnotationSetPLMReplaceReference() = default;

HRESULT QorEVynAnnotationSetPLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNAnnotationSet.GetTypeName();
  return S_OK;
}
