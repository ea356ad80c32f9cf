// The notification channel of a view background: the modifications its observers send, and those of
// the objects it listens to, reach the background's own visualisation through it as well as the
// objects connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynAssocPlaneBackgroundModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynAssocPlaneBackgroundModelEvents)
 public:
  QorVynAssocPlaneBackgroundModelEvents();
  ~QorVynAssocPlaneBackgroundModelEvents() override;
  void AutoConnect() override;
  /// Sent on, then handed to the background's visualisation.
  HRESULT Dispatch(const QorNotification& iNotification) override;
  /// Passed on, then handed to the background's visualisation.
  HRESULT Receive(const QorNotification& iNotification, QorBaseUnknown* iSender) override;
};
