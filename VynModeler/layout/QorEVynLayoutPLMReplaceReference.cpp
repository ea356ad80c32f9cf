/*
 * Registers a stateless extension of PCCMemVYNLayout for PLMIReplaceReference whose own part is to
 * hand the inherited adapter the PLM type name, read from the VYNLayout record of
 * VynModelerDefinitions at each call.
 */
#include "layout/QorEVynLayoutPLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynLayoutPLMReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEVynLayoutPLMReplaceReference)

QorEVynLayoutPLMReplaceReference::QorEVynLayoutPLMReplaceReference() = default;
QorEVynLayoutPLMReplaceReference::~QorEVynLayoutPLMReplaceReference() = default;

HRESULT QorEVynLayoutPLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNLayout.GetTypeName();
  return S_OK;
}
