// A call object: what an observable applies to each of its observers for one notification.
#pragma once

#include "QorOMTypes.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorZebInvokeOperation {
 public:
  QorZebInvokeOperation() = default;
  virtual ~QorZebInvokeOperation();
  QorZebInvokeOperation(const QorZebInvokeOperation&) = default;
  QorZebInvokeOperation& operator=(const QorZebInvokeOperation&) = default;

  /// Calls the observer; the answer for that one observer.
  virtual HRESULT Invoke(QorBaseUnknown* iObserver) = 0;
};
