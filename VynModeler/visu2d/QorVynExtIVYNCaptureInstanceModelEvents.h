// The notification channel of a capture instance: its father, when it is a PLM reference, is connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNCaptureInstanceModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNCaptureInstanceModelEvents)
 public:
  QorVynExtIVYNCaptureInstanceModelEvents();
  ~QorVynExtIVYNCaptureInstanceModelEvents() override;

  void AutoConnect() override;
};
