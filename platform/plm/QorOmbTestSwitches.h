// Failure switches of the object modeler's parameters and stream descriptors (see QorFailureSwitch).
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorOmbTestSwitches {
 public:
  /// QorOmbImportExportParameters::RegisterParameter answers E_FAIL.
  static QorFailureSwitch RegisterParameter;
  /// QorOmbStreamDescriptorDefinitionQualifiers::Create answers E_FAIL and null.
  static QorFailureSwitch CreateQualifiers;
  /// QorOmbStreamDescriptorDefinitionQualifiers::Create answers S_OK and null.
  static QorFailureSwitch NullQualifiers;

  static void ResetAll();
};
