#include "layout/QorEVynSheetPLMReplaceReference.h"

#include "frame/QorVynRegistration.h"

#include "VynModelerDefinitions.h"

QOR_IMPLEMENT_CLASS(QorEVynSheetPLMReplaceReference, TypeOfClass_StatelessExtension, PLMReplaceReferenceAdapter,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(PLMIReplaceReference, QorEVynSheetPLMReplaceReference)

QorEVynSheetPLMReplaceReference::QorEVynSheetPLMReplaceReference() = default;
QorEVynSheetPLMReplaceReference::~QorEVynSheetPLMReplaceReference() = default;

HRESULT QorEVynSheetPLMReplaceReference::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = VynModelerDefinitions::VYNSheet.GetTypeName();
  return S_OK;
}
