// The platform's base of activation extensions: a derived class overrides what its component does
// when it is activated or deactivated.
#pragma once

#include "QorIZebComponentActivation.h"

/// Both operations succeed and do nothing here; the adapter keeps no state. Derived classes name
/// `QorIZebComponentActivation` as their meta base and answer it as their own object.
class QOR_OM_EXPORT QorZebComponentActivationAdapter : public QorIZebComponentActivation {
  QOR_DECLARE_CLASS(QorZebComponentActivationAdapter)
 public:
  QorZebComponentActivationAdapter();
  ~QorZebComponentActivationAdapter() override;

  /// S_OK.
  HRESULT ActivateComponent() override;
  /// S_OK.
  HRESULT DeactivateComponent() override;
};
