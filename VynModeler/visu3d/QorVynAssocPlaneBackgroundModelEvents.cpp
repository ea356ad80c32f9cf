/*
 * Passes every notification of the background through the base class's channel first and then to
 * QorVisManager for the same component. Dispatch and Receive share this order, and both return the
 * base's result.
 */
#include "visu3d/QorVynAssocPlaneBackgroundModelEvents.h"

#include "frame/QorVynRegistration.h"

#include "QorVisManager.h"

QOR_IMPLEMENT_CLASS(QorVynAssocPlaneBackgroundModelEvents, TypeOfClass_DataExtension, QorZebModelEventsAutoConnectAdapt,
                    "QorVynAssocPlaneBackground")
VYN_REGISTER_TIE(QorIModelEvents, QorVynAssocPlaneBackgroundModelEvents)

QorVynAssocPlaneBackgroundModelEvents::QorVynAssocPlaneBackgroundModelEvents() = default;
QorVynAssocPlaneBackgroundModelEvents::~QorVynAssocPlaneBackgroundModelEvents() = default;

// The empty body replaces the base's version, so this call connects nothing.
void QorVynAssocPlaneBackgroundModelEvents::AutoConnect() {}

HRESULT QorVynAssocPlaneBackgroundModelEvents::Dispatch(const QorNotification& iNotification) {
  const HRESULT hr = QorZebModelEventsAutoConnectAdapt::Dispatch(iNotification);
  // Runs even if the base call failed, since hr is handed back but not tested.
  QorVisManager::Deliver(GetImpl(), iNotification);
  return hr;
}

HRESULT QorVynAssocPlaneBackgroundModelEvents::Receive(const QorNotification& iNotification, QorBaseUnknown* iSender) {
  const HRESULT hr = QorZebModelEventsAutoConnectAdapt::Receive(iNotification, iSender);
  QorVisManager::Deliver(GetImpl(), iNotification);
  return hr;
}
