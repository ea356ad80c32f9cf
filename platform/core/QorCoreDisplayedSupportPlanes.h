// The set of support planes a capture displays, kept by the capture's core view feature
// ("QorVynCoreCaptureFeature", which answers QorIVynDisplayedSupportPlaneSet): the planes in the
// order they were added, held weakly (a plane lives in its MBD view); planes that are gone are left
// out of the list.
#pragma once

#include "QorFailureSwitch.h"

/// Failure switches of the core's displayed support planes (E_FAIL, nothing changed).
class QOR_OM_EXPORT QorCoreSupportPlaneTestSwitches {
 public:
  static QorFailureSwitch AddDisplayedSupportPlane;
  static QorFailureSwitch RemoveDisplayedSupportPlane;
  /// Also counts the calls of the set's fourth operation (Calls()).
  static QorFailureSwitch SynchronizeDisplayedSupportPlanes;
  static void ResetAll();
};
