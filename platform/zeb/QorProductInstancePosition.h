// The positions of the product modeler's instances: a product instance ("PCCMemNMVInstance") is
// placed in the reference that aggregates it by a 3D transformation, which it answers through
// QorIPLMNavEntityPosition. A new instance sits at the identity.
#pragma once

#include "QorFailureSwitch.h"
#include "QorMathTransformation.h"
#include "QorOMHandle.h"

class QOR_OM_EXPORT QorProductInstancePosition {
 public:
  /// Places a product instance; E_INVALIDARG for anything else.
  static HRESULT SetPosition(QorBaseUnknown* iInstance, const QorMathTransformation& iPosition);
  /// Makes QorIPLMNavEntityPosition::GetPosition fail (E_FAIL, out value unchanged).
  static QorFailureSwitch GetPositionSwitch;
};
