#include "integration/QorPLMTemplateVYNIntegration.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"

#include "QorHvlFunctions.h"
#include "QorIPLMNavOccurrence.h"
#include "QorIPLMNavReference.h"
#include "QorIVynAuthoring.h"
#include "QorIVynPresentationAccess.h"
#include "QorPathElement.h"

QOR_IMPLEMENT_CLASS(QorEPLMTemplateBehaviorVYNLayoutBehavior, TypeOfClass_StatelessExtension, QorIPLMTemplateBehavior,
                    "PCCMemVYNLayout")
VYN_REGISTER_BOA(QorIPLMTemplateBehavior, QorEPLMTemplateBehaviorVYNLayoutBehavior)
QOR_IMPLEMENT_CLASS(QorEPLMTemplateBehaviorVYNRepresentationBehavior, TypeOfClass_StatelessExtension,
                    QorIPLMTemplateBehavior, "PCCMemVYNViewStream", "PCCMemVYNBackgroundViewRep")
VYN_REGISTER_BOA(QorIPLMTemplateBehavior, QorEPLMTemplateBehaviorVYNRepresentationBehavior)
QOR_IMPLEMENT_CLASS(QorEPLMTemplateBehaviorVYNSheetBehavior, TypeOfClass_StatelessExtension, QorIPLMTemplateBehavior,
                    "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIPLMTemplateBehavior, QorEPLMTemplateBehaviorVYNSheetBehavior)
QOR_IMPLEMENT_CLASS(QorEPLMTemplateBehaviorVYNViewBehavior, TypeOfClass_StatelessExtension, QorIPLMTemplateBehavior,
                    "PCCMemVYNView", "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram",
                    "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIPLMTemplateBehavior, QorEPLMTemplateBehaviorVYNViewBehavior)

QOR_IMPLEMENT_CLASS(QorPLMTemplateVYNIntegration, TypeOfClass_DataExtension, QorIPLMTemplateRootIntegration,
                    "PCCMemVYNLayout", "PCCMemVYNSheet")
VYN_REGISTER_BOA(QorIPLMTemplateRootIntegration, QorPLMTemplateVYNIntegration)

QorPLMTemplateVYNIntegration::QorPLMTemplateVYNIntegration() = default;
QorPLMTemplateVYNIntegration::~QorPLMTemplateVYNIntegration() = default;

HRESULT QorPLMTemplateVYNIntegration::ListModes(QorListValQorString& ioModes,
                                                QorListValQorUnicodeString& ioDisplayNames) {
  ioDisplayNames.Append(QorGetNlsString("QorPLMTemplateVYNIntegration", "Attach"));
  ioModes.Append(QorString("Attach"));
  return S_OK;
}

HRESULT QorPLMTemplateVYNIntegration::GetAttachTarget(const QorString& iMode, QorPathElement* iPath,
                                                      QorBaseUnknown_var& oTarget) {
  if (VYN_FALSE(iMode.str() == "Attach", "")) return E_UNEXPECTED;
  if (VYN_NULL(iPath, "")) return E_UNEXPECTED;
  // The element next to the leaf: the occurrence the new object is instantiated under.
  iPath->InitToLeafObject();
  QorIPLMNavOccurrence_var occurrence(iPath->NextFatherElement());
  if (VYN_NULL(occurrence, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var reference;
  QorIPLMNavReference* raw = nullptr;
  if (SUCCEEDED(occurrence->GetOccurrenceReference(&raw)) && raw) {
    reference = QorBaseUnknown_var(raw);
    raw->Release();
  }
  QorIVynPresentationAccess_var access(reference);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  oTarget = QorBaseUnknown_var(access);
  return S_OK;
}

HRESULT QorPLMTemplateVYNIntegration::Attach(const QorString& iMode, const QorBaseUnknown_var& iTarget) {
  if (VYN_FALSE(iMode.str() == "Attach", "")) return E_UNEXPECTED;
  if (VYN_NULL(iTarget, "")) return E_UNEXPECTED;
  QorIVynPresentationAccess_var access(iTarget);
  if (VYN_NULL(access, "NULL handler")) return E_UNEXPECTED;
  // A failed attachment is reported: the target was not given the new object, so it is not told.
  if (VYN_FAILED_HR(access->AttachVynPresentation(GetImpl()), "")) return E_UNEXPECTED;
  if (QorIVynTemplateInstantiationCB_var callback(iTarget); callback)
    callback->OnTemplateInstantiated(QorIPLMNavReference_var(GetImpl()));
  return S_OK;
}
