// A list of observers that a call object is applied to, in registration order.
//
// Observers are held weakly: the observable never keeps an observer (nor, through it, the observed
// object) alive. An observer whose component is gone is skipped and forgotten. One component is
// registered at most once, whatever interface pointer it is given by.
#pragma once

#include "QorOMHandle.h"
#include "QorUnicodeString.h"
#include "QorZebInvokeOperation.h"

#include <vector>

class QOR_OM_EXPORT QorZebObservable {
 public:
  /// The name is only kept for traces; observables of the modeler are made without one.
  explicit QorZebObservable(const char* iName = nullptr);
  ~QorZebObservable();
  QorZebObservable(const QorZebObservable&) = delete;
  QorZebObservable& operator=(const QorZebObservable&) = delete;

  /// S_OK; S_FALSE when the component is registered already; E_INVALIDARG for null.
  HRESULT AddObserver(QorBaseUnknown* iObserver);
  /// S_OK; S_FALSE when the component is not registered (nothing to remove); E_INVALIDARG for null.
  HRESULT RemoveObserver(QorBaseUnknown* iObserver);
  /// Applies the call object to every living observer in registration order (the flag is
  /// reserved; callers give 0). Goes on after an observer's failure and answers the first failure,
  /// else S_OK. Observers added or removed by a call take effect for the next notification.
  HRESULT Notify(QorZebInvokeOperation& iOperation, int iFlag);

  /// Living observers, in order.
  int Count() const;
  const QorUnicodeString& Name() const { return m_name; }

  /// Failure switches, for every observable of the process: the next call of the operation answers
  /// the given result (a failure code) and does nothing. ResetAll clears them.
  static void FailNextAdd(HRESULT iResult);
  static void FailNextRemove(HRESULT iResult);
  static void FailNextNotify(HRESULT iResult);
  static void ResetAll();

 private:
  void Prune();
  QorUnicodeString m_name;
  std::vector<QorBaseUnknown_WR> m_observers;
};
