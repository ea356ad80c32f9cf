// The call objects through which a 3D background context tells its listeners of a change: each
// carries the new value and calls the matching operation of QorIVynViewAssocPlaneListener.
#pragma once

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

class QorVynCutModeChangedOperation : public QorZebInvokeOperation {
 public:
  explicit QorVynCutModeChangedOperation(unsigned char iMode) : m_mode(iMode) {}
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  unsigned char m_mode;
};

class QorVynSelectionModeChangedOperation : public QorZebInvokeOperation {
 public:
  explicit QorVynSelectionModeChangedOperation(unsigned char iMode) : m_mode(iMode) {}
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  unsigned char m_mode;
};

class QorVynHideShowModeChangedOperation : public QorZebInvokeOperation {
 public:
  explicit QorVynHideShowModeChangedOperation(unsigned char iMode) : m_mode(iMode) {}
  HRESULT Invoke(QorBaseUnknown* iObserver) override;

 private:
  unsigned char m_mode;
};
