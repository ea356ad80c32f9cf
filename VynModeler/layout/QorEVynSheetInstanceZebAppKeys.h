// The application key of a sheet instance: "numSheet", its 1-based number in its own layout.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebAppKeysPLMAdapter.h"

class ExportedByVynModeler QorEVynSheetInstanceZebAppKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetInstanceZebAppKeys)
 public:
  QorEVynSheetInstanceZebAppKeys();
  ~QorEVynSheetInstanceZebAppKeys() override;

  /// The instance's number in its layout (0 when the layout does not list it). E_UNEXPECTED after a
  /// check when the key, its type, its description, the layout or the parameter cannot be had.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// Appends the key "numSheet".
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;
};
