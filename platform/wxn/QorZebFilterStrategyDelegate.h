// Base of filter strategies that pass the work on to another strategy: the deriving class names the
// strategy's owner and the strategy that does the work.
#pragma once

#include "QorIWxnFilterStrategy.h"

class QOR_OM_EXPORT QorZebFilterStrategyDelegate : public QorIWxnFilterStrategy {
 public:
  /// Each operation goes to GetDelegateStrategy; E_FAIL when there is none.
  HRESULT GetValidProduct(QorBaseUnknown* iProduct, QorBaseUnknown_var& oValid) override;
  HRESULT CreatePathFromPath(QorBaseUnknown* iPath, QorBaseUnknown_var& oPath) override;
  HRESULT CheckASMLink(QorBaseUnknown* iLink) override;
  HRESULT GetContext(QorBaseUnknown_var& oContext) override;

  /// The component the strategy belongs to.
  virtual QorBaseUnknown_var GetStrategyOwner() = 0;
  /// The strategy that does the work, or null.
  virtual QorIWxnFilterStrategy_var GetDelegateStrategy() = 0;
};
