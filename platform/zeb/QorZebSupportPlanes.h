// Support planes as the 3D annotation infrastructure keeps them: the root feature of an MBD view
// ("QorVynCoreMBDViewFeature") and a view root ("VynViewRoot") answer QorIZebSupportPlaneManager.
//
// A new plane is a feature of late type "VynSupportPlane" whose father is the root feature; it goes
// into the root's feature container (when the root has one) and into the manager's list, which
// holds it. Planes answer QorIZebSupportPlane; sheet-metal planes ("VynSheetMetalSupportPlane")
// also answer QorIVynSheetMetalSupportPlane with their kind.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIZebSupportPlane.h"

class QOR_OM_EXPORT QorZebSupportPlanes {
 public:
  /// Adds a sheet-metal plane of a kind to the planes of a root feature, as AddSupportPlane does;
  /// null when the object manages no support planes.
  static QorIZebSupportPlane_var AddSheetMetalSupportPlane(QorBaseUnknown* iRoot, int iKind);
  /// The current plane of a root feature (SetCurrentSupportPlane); null when none.
  static QorBaseUnknown_var CurrentSupportPlaneOf(QorBaseUnknown* iRoot);
};

/// Failure switches of the support planes.
class QOR_OM_EXPORT QorZebSupportPlaneTestSwitches {
 public:
  /// QorIZebSupportPlaneManager::AddSupportPlane answers null and makes nothing.
  static QorFailureSwitch AddSupportPlane;
  /// QorIZebSupportPlaneManager::ListSupportPlanes answers E_FAIL and appends nothing.
  static QorFailureSwitch ListSupportPlanes;
  /// QorIVynSheetMetalSupportPlane::GetPlaneKind answers E_FAIL.
  static QorFailureSwitch GetPlaneKind;
  static void ResetAll();
};
