// The client core's PLM component: the object that owns a PLM identifier.
#pragma once

#include "QorIAdpPLMIdentificator.h"

#define QorIPLMComponent_OPS(X)                                                                   \
  /** position 1: the component's PLM identifier object. Failure switch: QorPLMTestSwitches::GetAdpID \
      (E_FAIL, the handle stays null). */                                                         \
  X(HRESULT, GetAdpID, (QorIAdpPLMIdentificator_var & oIdentifier), (oIdentifier))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMComponent, QorBaseUnknown, QorIPLMComponent_OPS)

/// Services of the client core on PLM components.
class QOR_OM_EXPORT QorPLMComponentInterfacesServices {
 public:
  /// The PLM component of any object of the session (its own component for a modeler entity);
  /// E_FAIL and a null handle for a foreign object. Failure switch: QorPLMTestSwitches::GetPLMComponentOf.
  static HRESULT GetPLMComponentOf(QorBaseUnknown* iObject, QorIPLMComponent_var& oComponent);
};
