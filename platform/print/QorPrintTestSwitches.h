// Failure switches of the print engine, for tests (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorPrintTestSwitches {
 public:
  /// QorPrintDriverManager::GetGenerator answers null.
  static QorFailureSwitch GetGenerator;
  /// QorPrintFileDevice::Print answers 0 and writes nothing.
  static QorFailureSwitch Print;
  /// QorWriteKsr answers 3 and writes nothing.
  static QorFailureSwitch WriteKsr;
};
