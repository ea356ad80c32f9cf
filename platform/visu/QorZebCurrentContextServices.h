// The current context of visualisation builds: the objects pushed, innermost last.
#pragma once

#include "QorListVal.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorZebCurrentContextServices {
 public:
  /// E_INVALIDARG for null; failure switch QorVisuTestSwitches::PushObjectInContext.
  static HRESULT PushObjectInContext(const QorBaseUnknown_var& iObject);
  /// E_FAIL when nothing is pushed; failure switch QorVisuTestSwitches::PopObjectInContext.
  static HRESULT PopObjectInContext();
  /// The innermost object, or null.
  static QorBaseUnknown_var GetCurrentObject();
  static int GetDepth();
};
