// The notification channel of a view background: the modifications its observers send reach the
// background's visualisation through it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynAssocPlaneBackgroundModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynAssocPlaneBackgroundModelEvents)
 public:
  QorVynAssocPlaneBackgroundModelEvents();
  ~QorVynAssocPlaneBackgroundModelEvents() override;
  void AutoConnect() override;
};
