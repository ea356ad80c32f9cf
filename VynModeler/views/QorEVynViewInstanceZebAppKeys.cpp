/*
 * Plugs view-like instances into the application key mechanism without adding keys to those of the
 * platform adapter. The two overrides agree with each other: CreateKeys succeeds and leaves the
 * list as it was, so there is no key of this class for ComputeKeyValue to value, and it refuses
 * whatever it is given.
 */
#include "views/QorEVynViewInstanceZebAppKeys.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynViewInstanceZebAppKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter,
                    "PCCMemVYNViewInstance", "PCCMemSequenceDiagramInstance", "PCCMemUseCaseDiagramInstance",
                    "PCCMemStateMachineDiagramInstance", "PCCMemContextDiagramInstance",
                    "PCCMemAllocationDiagramInstance", "PCCMemActivityDiagramInstance", "PCCMemMBDViewInstance",
                    "PCCMemLocationPlanViewInstance")
VYN_REGISTER_BOA(QorIZebAppKeys, QorEVynViewInstanceZebAppKeys)

QorEVynViewInstanceZebAppKeys::QorEVynViewInstanceZebAppKeys() = default;
QorEVynViewInstanceZebAppKeys::~QorEVynViewInstanceZebAppKeys() = default;

HRESULT QorEVynViewInstanceZebAppKeys::ComputeKeyValue(const QorIZebAppKey_var&, QorIValue_var&) { return E_FAIL; }

HRESULT QorEVynViewInstanceZebAppKeys::CreateKeys(std::vector<QorIZebAppKey_var>&) { return S_OK; }
