// The notification channel of an MBD view or supplemental geometry: the father of each of its instances is connected to
// it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNMBDViewModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNMBDViewModelEvents)
 public:
  QorVynExtIVYNMBDViewModelEvents();
  ~QorVynExtIVYNMBDViewModelEvents() override;

  void AutoConnect() override;
};
