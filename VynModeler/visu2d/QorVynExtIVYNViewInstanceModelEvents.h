// The notification channel of a view instance: its father is connected to it, on a sheet through the instance's
// delegated object unless "QOR_VYN_EDITOR" is set.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNViewInstanceModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNViewInstanceModelEvents)
 public:
  QorVynExtIVYNViewInstanceModelEvents();
  ~QorVynExtIVYNViewInstanceModelEvents() override;

  void AutoConnect() override;
};
