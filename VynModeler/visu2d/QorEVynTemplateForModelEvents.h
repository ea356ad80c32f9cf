// The notification channel of a template feature: its PLM representation is connected to it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorEVynTemplateForModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorEVynTemplateForModelEvents)
 public:
  QorEVynTemplateForModelEvents();
  ~QorEVynTemplateForModelEvents() override;

  void AutoConnect() override;
};
