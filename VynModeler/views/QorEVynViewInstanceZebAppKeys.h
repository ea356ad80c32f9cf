// The application keys of view instances (and of diagram, MBD-view and location-plan-view
// instances; not of capture instances): the platform's PLM keys only.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebAppKeysPLMAdapter.h"

class ExportedByVynModeler QorEVynViewInstanceZebAppKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(QorEVynViewInstanceZebAppKeys)
 public:
  QorEVynViewInstanceZebAppKeys();
  ~QorEVynViewInstanceZebAppKeys() override;
  /// No key of its own to value: E_FAIL.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// No key of its own: S_OK, nothing appended.
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;
};
