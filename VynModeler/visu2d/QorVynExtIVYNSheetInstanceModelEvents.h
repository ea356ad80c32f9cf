// The notification channel of a sheet instance: its layout is connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNSheetInstanceModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNSheetInstanceModelEvents)
 public:
  QorVynExtIVYNSheetInstanceModelEvents();
  ~QorVynExtIVYNSheetInstanceModelEvents() override;

  void AutoConnect() override;
};
