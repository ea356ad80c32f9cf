#include "integration/QorVynInstanceExtIPLMNavInstance.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynRegistration.h"
#include "integration/QorVynPLMNavigation.h"

#include "QorIVynPLMInstance.h"

QOR_IMPLEMENT_CLASS(QorVynInstanceExtIPLMNavInstance, TypeOfClass_StatelessExtension, QorPLMNavInstanceAdapter,
                    "PCCMemVYNSheetInstance", "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance",
                    "PCCMemUseCaseDiagramInstance", "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance", "PCCMemMBDViewInstance",
                    "PCCMemVYNCaptureInstance", "PCCMemVYNSupplementalGeometryInstance",
                    "PCCMemLocationPlanViewInstance")
VYN_REGISTER_BOA(QorIPLMNavInstance, QorVynInstanceExtIPLMNavInstance)

QorVynInstanceExtIPLMNavInstance::QorVynInstanceExtIPLMNavInstance() = default;
QorVynInstanceExtIPLMNavInstance::~QorVynInstanceExtIPLMNavInstance() = default;

HRESULT QorVynInstanceExtIPLMNavInstance::GetAggregatingReference(QorIPLMNavReference** oFather) {
  return QorVynPLMNavigation::GetAggregatingReference(GetImpl(), oFather);
}

HRESULT QorVynInstanceExtIPLMNavInstance::GetInstantiatedReference(QorIPLMNavReference** oReference) {
  if (VYN_NULL(oReference, "")) return E_UNEXPECTED;
  *oReference = nullptr;
  QorIVynPLMInstance_var instance(GetImpl());
  if (VYN_NULL(instance, "NULL handler")) return E_UNEXPECTED;
  QorBaseUnknown_var reference = instance->GetReference();
  if (!reference) return E_FAIL;
  QorIPLMNavReference* navigation = QorQueryInterface<QorIPLMNavReference>(reference);
  if (VYN_FALSE(navigation, "")) return E_UNEXPECTED;
  *oReference = navigation;
  return S_OK;
}

HRESULT QorVynInstanceExtIPLMNavInstance::QueryOccurrenceInfo(void* ioInfo) {
  if (VYN_NULL(ioInfo, "")) return E_UNEXPECTED;
  return S_OK;
}

HRESULT QorVynInstanceExtIPLMNavInstance::QueryPositionInfo(void* ioInfo) {
  if (VYN_NULL(ioInfo, "")) return E_UNEXPECTED;
  return S_OK;
}
