// Failure switches of the drawing-infrastructure stand-in (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorZebTestSwitches {
 public:
  /// QorZebPLMFactoryAdapter::Build answers null.
  static QorFailureSwitch Build;
  /// QorZebPLMFactoryAdapter::SetParamCreationProxy fails (E_FAIL).
  static QorFailureSwitch SetParamCreationProxy;
  /// Allocation of a core factory fails (operator new answers null).
  static QorFailureSwitch CoreFactoryAllocation;
  /// QorZebPLMComponentsToolbox::ListDatabaseInstances, ListSessionInstances, FindOrOpen fail (E_FAIL / null).
  static QorFailureSwitch ListDatabaseInstances;
  static QorFailureSwitch ListSessionInstances;
  static QorFailureSwitch FindOrOpen;

  /// Resets the switches above, forgets the visualisation connections and the delivery function.
  /// QorZebModelerUndoRedoServices::DispatchZebModificationEvent answers E_FAIL (still recorded).
  static QorFailureSwitch DispatchZebModificationEvent;
  static void ResetAll();
};
