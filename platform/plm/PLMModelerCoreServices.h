// Services of the PLM modeler core on the objects of modelers.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT PLMModelerCoreServices {
 public:
  /// The base entity of an object under a modeler name, asked for an interface: the PLM component of
  /// the object (a component of the session is its own base entity), stored in *oEntity with a
  /// reference for the caller. E_INVALIDARG for a null object or output, or an empty modeler name;
  /// E_FAIL for an object that is no modeler entity; E_NOINTERFACE when the entity does not answer
  /// the interface (*oEntity null). Failure switch: QorPLMConnectionTestSwitches::GetBaseEntity.
  static HRESULT GetBaseEntity(QorBaseUnknown* iObject, const QorUnicodeString& iModelerName, const IID& iIID,
                               void** oEntity);
};

/// Failure switches of the base entities and connections (see QorFailureSwitch).
class QOR_OM_EXPORT QorPLMConnectionTestSwitches {
 public:
  /// PLMModelerCoreServices::GetBaseEntity (E_FAIL).
  static QorFailureSwitch GetBaseEntity;
  /// QorIPLMClientCoreConnection::GetComponent (E_FAIL).
  static QorFailureSwitch GetComponent;
};
