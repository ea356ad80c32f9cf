// Failure switches of the PLM stand-in (see QorFailureSwitch). Each fails the operation it is named
// after with E_FAIL unless said otherwise.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorPLMTestSwitches {
 public:
  /// QorIVynPLMReference::ListInstances.
  static QorFailureSwitch ListInstances;
  /// QorIVynPLMReference::ListChildren.
  static QorFailureSwitch ListChildren;
  /// QorIVynPLMRepReference::PrepareRepresentation.
  static QorFailureSwitch PrepareRepresentation;
  /// QorIPLMClientCoreEntity::SetNavigationContext.
  static QorFailureSwitch SetNavigationContext;
  /// QorIPLMClientCoreRepReference::GetUpdateStatus.
  static QorFailureSwitch GetUpdateStatus;
  /// QorIPLMClientCoreSpecializedEntity::LookupByKeyText.
  static QorFailureSwitch LookupByKeyText;
  /// QorIPLMComponent::GetAdpID.
  static QorFailureSwitch GetAdpID;
  /// QorIAdpPLMIdentificator::GetType.
  static QorFailureSwitch GetIdentifierType;
  /// QorIAdpPLMType::GetNames.
  static QorFailureSwitch GetTypeNames;
  /// QorPLMComponentInterfacesServices::GetPLMComponentOf.
  static QorFailureSwitch GetPLMComponentOf;
  /// QorOmbLoadableDataUniqueKey::Create.
  static QorFailureSwitch CreateLoadableDataKey;
  /// QorIOmbRepRefFormatManagement::GenerateStream.
  static QorFailureSwitch GenerateStream;

  /// Resets the switches above and restores the default declared keys.
  static void ResetAll();
};
