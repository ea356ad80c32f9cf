// The notification channel of a layout; it wires nothing itself.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNLayoutModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNLayoutModelEvents)
 public:
  QorVynExtIVYNLayoutModelEvents();
  ~QorVynExtIVYNLayoutModelEvents() override;

  void AutoConnect() override;
};
