#include "QorPLMTestSwitches.h"

#include "QorPLMClientCoreKeyRegistration.h"

QorFailureSwitch QorPLMTestSwitches::ListInstances("QorIVynPLMReference::ListInstances");
QorFailureSwitch QorPLMTestSwitches::ListChildren("QorIVynPLMReference::ListChildren");
QorFailureSwitch QorPLMTestSwitches::PrepareRepresentation("QorIVynPLMRepReference::PrepareRepresentation");
QorFailureSwitch QorPLMTestSwitches::SetNavigationContext("QorIPLMClientCoreEntity::SetNavigationContext");
QorFailureSwitch QorPLMTestSwitches::GetUpdateStatus("QorIPLMClientCoreRepReference::GetUpdateStatus");
QorFailureSwitch QorPLMTestSwitches::LookupByKeyText("QorIPLMClientCoreSpecializedEntity::LookupByKeyText");
QorFailureSwitch QorPLMTestSwitches::GetAdpID("QorIPLMComponent::GetAdpID");
QorFailureSwitch QorPLMTestSwitches::GetIdentifierType("QorIAdpPLMIdentificator::GetType");
QorFailureSwitch QorPLMTestSwitches::GetTypeNames("QorIAdpPLMType::GetNames");
QorFailureSwitch QorPLMTestSwitches::GetPLMComponentOf("QorPLMComponentInterfacesServices::GetPLMComponentOf");
QorFailureSwitch QorPLMTestSwitches::CreateLoadableDataKey("QorOmbLoadableDataUniqueKey::Create");
QorFailureSwitch QorPLMTestSwitches::GenerateStream("QorIOmbRepRefFormatManagement::GenerateStream");

void QorPLMTestSwitches::ResetAll() {
  for (QorFailureSwitch* s : {&ListInstances, &ListChildren, &PrepareRepresentation, &SetNavigationContext,
                              &GetUpdateStatus, &LookupByKeyText, &GetAdpID, &GetIdentifierType, &GetTypeNames,
                              &GetPLMComponentOf, &CreateLoadableDataKey, &GenerateStream})
    s->Reset();
  QorPLMClientCoreKeyRegistration::RestoreDefaults();
}
