// The notification channel of a view or view-like reference: each of its instances is connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNViewModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNViewModelEvents)
 public:
  QorVynExtIVYNViewModelEvents();
  ~QorVynExtIVYNViewModelEvents() override;

  void AutoConnect() override;
};
