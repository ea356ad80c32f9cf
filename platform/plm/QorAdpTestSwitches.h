// Failure switches of the PLM opening stand-in (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorAdpTestSwitches {
 public:
  /// QorAdpProtectedCompletionParametersFactory::Authoring answers null.
  static QorFailureSwitch Authoring;
  /// QorOmbLoadingModeRuleSet::ApplyPredefinedRules fails (E_FAIL).
  static QorFailureSwitch ApplyPredefinedRules;
  /// QorAdpProtectedOpener::AddElement fails (E_FAIL).
  static QorFailureSwitch AddElement;
  /// QorAdpProtectedOpener::CompleteAndOpen fails (E_FAIL, nothing opened).
  static QorFailureSwitch CompleteAndOpen;
  /// QorPLMComponentData::GetComponent fails (E_FAIL).
  static QorFailureSwitch GetComponent;

  static void ResetAll();
};
