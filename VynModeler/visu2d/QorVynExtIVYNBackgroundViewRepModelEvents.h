// The notification channel of a background view representation: the sheet that holds its single instance is connected
// to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNBackgroundViewRepModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNBackgroundViewRepModelEvents)
 public:
  QorVynExtIVYNBackgroundViewRepModelEvents();
  ~QorVynExtIVYNBackgroundViewRepModelEvents() override;

  void AutoConnect() override;
};
