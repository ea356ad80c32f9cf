// The notification channel of a template's PLM component; it wires nothing of its own.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebModelEventsAutoConnectAdapt.h"

class ExportedByVynModeler QorEPCCMemVynTemplateForModelEvents : public QorZebModelEventsAutoConnectAdapt {
  QOR_DECLARE_CLASS(QorEPCCMemVynTemplateForModelEvents)
 public:
  QorEPCCMemVynTemplateForModelEvents();
  ~QorEPCCMemVynTemplateForModelEvents() override;
};
