// The notification channel of a sheet: each of its instances is connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNSheetModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNSheetModelEvents)
 public:
  QorVynExtIVYNSheetModelEvents();
  ~QorVynExtIVYNSheetModelEvents() override;

  void AutoConnect() override;
};
