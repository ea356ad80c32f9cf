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
  /// A print image is not allocated (its operator new answers null).
  static QorFailureSwitch ImageAllocation;
  /// Qor3DLightSourceRep::CreateRep answers null.
  static QorFailureSwitch CreateLight;
  /// The print toolbox's operations answer E_FAIL and change nothing.
  static QorFailureSwitch Init2DSupport;
  static QorFailureSwitch Init3DSupport;
  static QorFailureSwitch ReframeViewpointOnPrintArea;
  static QorFailureSwitch Setup3DVptEquivalent2DVpt;
  /// QorZebPrintableAdapter::GetImageName answers E_FAIL.
  static QorFailureSwitch GetImageName;
};
