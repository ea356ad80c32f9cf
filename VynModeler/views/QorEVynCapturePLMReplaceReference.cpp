/*
 * Ties the platform's replace-reference adapter to PCCMemVYNCapture components. The one thing
 * supplied here is the PLM type name, read from the VYNCapture definition at each call instead of
 * being spelled out again.
 */
#include "views/QorEVynCapturePLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynCapturePLMReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "PCCMemVYNCapture")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEVynCapturePLMReplaceReference)

QorEVynCapturePLMReplaceReference::QorEVynCapturePLMReplaceReference() = default;
QorEVynCapturePLMReplaceReference::~QorEVynCapturePLMReplaceReference() = default;

HRESULT QorEVynCapturePLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNCapture.GetTypeName();
  return S_OK;
}
