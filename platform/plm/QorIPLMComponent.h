// The client core's PLM component: the object that owns a PLM identifier.
#pragma once

#include "QorIAdpPLMIdentificator.h"

#define QorIPLMComponent_OPS(X)                                                                       \
  /** position 1: the component's PLM identifier object. Failure switch: QorPLMTestSwitches::GetAdpID \
      (E_FAIL, the handle stays null). */                                                             \
  X(HRESULT, GetAdpID, (QorIAdpPLMIdentificator_var & oIdentifier), (oIdentifier))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMComponent, QorBaseUnknown, QorIPLMComponent_OPS)

/// Services of the client core on PLM components.
class QOR_OM_EXPORT QorPLMComponentInterfacesServices {
 public:
  /// The PLM component of any object of the session: its own component for a modeler entity, the
  /// component that holds it for an object held by another library (a feature in the feature
  /// container of a representation); E_FAIL and a null handle for a foreign object.
  /// Failure switch: QorPLMTestSwitches::GetPLMComponentOf.
  static HRESULT GetPLMComponentOf(QorBaseUnknown* iObject, QorIPLMComponent_var& oComponent);

  /// How a library above the client core tells the holder of one of its objects (null: none).
  using HolderResolver = QorBaseUnknown_var (*)(QorBaseUnknown* iObject);
  /// Installed by such a library when it loads (the feature modeler does).
  static void SetHolderResolver(HolderResolver iResolver);
};
