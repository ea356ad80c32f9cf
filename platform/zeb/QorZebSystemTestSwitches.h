// Failure switches of the knowledge parameters and system services of the stand-in (see
// QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorZebSystemTestSwitches {
 public:
  /// QorParmDictionary::GetVolatileFactory answers null.
  static QorFailureSwitch GetVolatileFactory;
  /// The volatile factory's creations answer null.
  static QorFailureSwitch CreateParameter;
  /// The parameters made while it is set do not answer QorIValue.
  static QorFailureSwitch ParameterWithoutValue;

  /// Resets the switches, the message catalogs and the setting repositories.
  static void ResetAll();
};
