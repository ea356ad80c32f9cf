/*
 * Binds views, diagrams, MBD views, captures and location-plan views to a key extension that adds
 * nothing to its PLM adapter base: it creates no key, so it has none to value.
 */
#include "views/QorEVynViewZebAppKeys.h"

#include "frame/QorVynRegistration.h"

QOR_IMPLEMENT_CLASS(QorEVynViewZebAppKeys, TypeOfClass_StatelessExtension, QorZebAppKeysPLMAdapter, "PCCMemVYNView",
                    "PCCMemSequenceDiagram", "PCCMemUseCaseDiagram", "PCCMemStateMachineDiagram",
                    "PCCMemContextDiagram", "PCCMemAllocationDiagram", "PCCMemActivityDiagram", "PCCMemMBDView",
                    "PCCMemVYNCapture", "PCCMemLocationPlanView")
VYN_REGISTER_BOA(QorIZebAppKeys, QorEVynViewZebAppKeys)

QorEVynViewZebAppKeys::QorEVynViewZebAppKeys() = default;
QorEVynViewZebAppKeys::~QorEVynViewZebAppKeys() = default;

// Fails rather than answering S_OK, because oValue is left unwritten.
HRESULT QorEVynViewZebAppKeys::ComputeKeyValue(const QorIZebAppKey_var&, QorIValue_var&) { return E_FAIL; }

HRESULT QorEVynViewZebAppKeys::CreateKeys(std::vector<QorIZebAppKey_var>&) { return S_OK; }
