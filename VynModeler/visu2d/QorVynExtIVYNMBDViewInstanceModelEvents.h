// The notification channel of the instances placed in an annotation set (MBD view, supplemental geometry, 3D shape and
// view stream instances): the father is connected to the instance.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNMBDViewInstanceModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNMBDViewInstanceModelEvents)
 public:
  QorVynExtIVYNMBDViewInstanceModelEvents();
  ~QorVynExtIVYNMBDViewInstanceModelEvents() override;

  void AutoConnect() override;
};
