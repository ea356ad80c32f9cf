/*
 * Attaches the platform's reference-replacement adapter to "PCCMemMBDView" and overrides a single
 * answer, the PLM type name, leaving the rest to the adapter.
 */
#include "views/QorEMBDViewPLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEMBDViewPLMReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "PCCMemMBDView")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEMBDViewPLMReplaceReference)

QorEMBDViewPLMReplaceReference::QorEMBDViewPLMReplaceReference() = default;
QorEMBDViewPLMReplaceReference::~QorEMBDViewPLMReplaceReference() = default;

// The name comes from the shared VYNView record, so it is not spelled a second time here.
HRESULT QorEMBDViewPLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNView.GetTypeName();
  return S_OK;
}
