// The application keys of views (and diagrams, MBD views, captures, location-plan views): the
// platform's PLM keys only.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebAppKeysPLMAdapter.h"

class ExportedByVynModeler QorEVynViewZebAppKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(QorEVynViewZebAppKeys)
 public:
  QorEVynViewZebAppKeys();
  ~QorEVynViewZebAppKeys() override;
  /// No key of its own to value: E_FAIL.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// No key of its own: S_OK, nothing appended.
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;
};
