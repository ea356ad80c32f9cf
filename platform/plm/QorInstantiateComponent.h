// Instantiation of a platform component by its registered name, for one of its interfaces.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMTypes.h"

/// Makes a new component of the creation function registered under the name and asks it for the
/// interface. S_OK with *oObject holding the answer (a `QorBaseUnknown*` with one reference for the
/// caller); E_INVALIDARG for a null name or output; E_FAIL when no component of that name can be made
/// or while QorInstantiateComponentSwitches::Instantiate is set; E_NOINTERFACE when the new component
/// does not answer (it is dropped). *oObject is null on every failure.
QOR_OM_EXPORT HRESULT QorInstantiateComponent(const char* iName, const IID& iIID, void** oObject);

class QOR_OM_EXPORT QorInstantiateComponentSwitches {
 public:
  /// QorInstantiateComponent fails with E_FAIL.
  static QorFailureSwitch Instantiate;
};
