#include "placement/QorVynAssocPlaneModeOperations.h"

#include "frame/QorVynCheck.h"
#include "interfaces/QorIVynViewAssocPlaneListener.h"

namespace {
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

HRESULT QorVynCutModeChangedOperation::Invoke(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener = ListenerOf(iObserver);
  if (!listener) return E_UNEXPECTED;
  listener->OnCutModeChanged(m_mode);
  return S_OK;
}

HRESULT QorVynSelectionModeChangedOperation::Invoke(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener = ListenerOf(iObserver);
  if (!listener) return E_UNEXPECTED;
  listener->OnSelectionModeChanged(m_mode);
  return S_OK;
}

HRESULT QorVynHideShowModeChangedOperation::Invoke(QorBaseUnknown* iObserver) {
  QorIVynViewAssocPlaneListener_var listener = ListenerOf(iObserver);
  if (!listener) return E_UNEXPECTED;
  listener->OnHideShowModeChanged(m_mode);
  return S_OK;
}
