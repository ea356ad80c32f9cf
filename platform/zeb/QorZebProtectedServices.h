// Protected services of the drawing infrastructure on features: deletion of a feature.
//
// Deleting a feature is the platform's removal: the removal hook of the feature's type
// (`LifeCycleObject::Remove` with 0; a library's hook when it answers one, else the feature modeler's
// own removal) runs first, then the feature, and every feature it aggregates, leaves its container.
// A feature still held elsewhere (by a handle, or by the attribute of a father that was not cleared)
// stays alive there until released: callers unlink it first.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMTypes.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorZebProtectedServices {
 public:
  /// Deletes the feature (any interface pointer of it). S_OK; S_FALSE when it lay in no container;
  /// E_INVALIDARG for null or an object that is no feature; E_FAIL while
  /// QorZebProtectedTestSwitches::DeleteSpec is set (nothing deleted).
  static HRESULT DeleteSpec(QorBaseUnknown* iFeature);
};

/// Failure switches of the protected services (this header and QorZebModelerProtectedServices.h).
class QOR_OM_EXPORT QorZebProtectedTestSwitches {
 public:
  /// QorZebProtectedServices::DeleteSpec.
  static QorFailureSwitch DeleteSpec;
  /// QorZebModelerProtectedServices::DeleteFeature.
  static QorFailureSwitch DeleteFeature;
  /// QorZebModelerProtectedServices::RetrieveFeatContainer (null container).
  static QorFailureSwitch RetrieveFeatContainer;
  /// QorZebModelerProtectedServices::ListFeatContComponents (E_FAIL, nothing appended).
  static QorFailureSwitch ListFeatContComponents;
  static void ResetAll();
};
