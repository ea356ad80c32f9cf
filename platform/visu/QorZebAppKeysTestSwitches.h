// Failure switches of the application keys (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorZebAppKeysTestSwitches {
 public:
  /// QorZebAppKeysAdapter::GetType answers E_FAIL.
  static QorFailureSwitch GetType;
  /// QorZebAppKeysAdapter::GetType answers S_OK with a null type.
  static QorFailureSwitch NullType;
  /// QorZebAppKeyFactory's creations answer null.
  static QorFailureSwitch CreateKey;
  /// QorIZebAppKey::GetDescription answers E_FAIL, the description untouched.
  static QorFailureSwitch GetDescription;
  /// QorIZebAppKey::GetPath answers E_FAIL, the path untouched.
  static QorFailureSwitch GetPath;

  static void ResetAll();
};
