// The notification channel of an annotation set; it wires nothing itself.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorVynExtIVYNAnnotationSetModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorVynExtIVYNAnnotationSetModelEvents)
 public:
  QorVynExtIVYNAnnotationSetModelEvents();
  ~QorVynExtIVYNAnnotationSetModelEvents() override;

  void AutoConnect() override;
};
