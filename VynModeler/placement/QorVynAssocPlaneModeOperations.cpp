/*
 * Delivers a change to one observer per Invoke: the observer is first converted to the listener
 * interface, then the stored value is passed on.
 */
#include "placement/QorVynAssocPlaneModeOperations.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"

namespace {
// Reports a failed conversion here, once, so the callers only test the handle for null.
QorIVynViewAssocPlaneListener_var ListenerOf(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener(iObserver);
  VYN_NULL(listener, "NULL handler");
  return listener;
}
}  // namespace

HRESULT QorVynContextPathChangedOperation::Invoke(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener = ListenerOf(iObserver);
  if (!listener) return E_UNEXPECTED;
  if (VYN_NULL(m_path, "NULL handler")) return E_UNEXPECTED;
  listener->OnContextPathChanged(*m_path);
  return S_OK;
}

// The listener's own HRESULT is dropped, so S_OK means delivered, not accepted.
HRESULT QorVynModeChangedOperation::Invoke(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener = ListenerOf(iObserver);
  if (!listener) return E_UNEXPECTED;
  ((*listener).*m_call)(m_mode);
  return S_OK;
}
