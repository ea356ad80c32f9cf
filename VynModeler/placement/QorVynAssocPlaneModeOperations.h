// The call objects through which a 3D background context tells its listeners of a change: each
// carries the new value and calls the matching operation of QorIVynViewAssocPlaneListener.
#pragma once

#include "interfaces/QorIVynViewAssocPlaneListener.h"

#include "QorPathElement.h"
#include "QorZebInvokeOperation.h"

#include <memory>

/// An observer that is no listener is a check and answers E_UNEXPECTED; else S_OK.
class QorVynContextPathChangedOperation : public QorZebInvokeOperation {
 public:
  /// Takes the clone it is given (null: a check at each invoke).
  explicit QorVynContextPathChangedOperation(QorPathElement* iPathClone) : m_path(iPathClone) {}
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  std::unique_ptr<QorPathElement> m_path;
};

/// A cut, selection or hide/show mode changed: calls the listener's operation for that mode with the
/// new value.
class QorVynModeChangedOperation : public QorZebInvokeOperation {
 public:
  using Call = HRESULT (QorIVynViewAssocPlaneListener::*)(unsigned char);
  QorVynModeChangedOperation(Call iCall, unsigned char iMode) : m_call(iCall), m_mode(iMode) {}
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  Call m_call;
  unsigned char m_mode;
};
