// Failure switches of the root-occurrence manager (tests).
#pragma once

#include "QorFailureSwitch.h"

struct QOR_OM_EXPORT QorPLMRootOccurrenceSwitches {
  /// QorRootOccurrenceMgr::CreateAndUnfold answers E_FAIL.
  static QorFailureSwitch Create;
};
