// The application key of a sheet: "numSheet", its 1-based number in its layout, taken through the
// sheet instance by which the key is shown.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebAppKeysPLMAdapter.h"

class ExportedByVynModeler QorEVynSheetZebAppKeys : public QorZebAppKeysPLMAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetZebAppKeys)
 public:
  QorEVynSheetZebAppKeys();
  ~QorEVynSheetZebAppKeys() override;

  /// The number, in the layout of the key's path, of the path's sheet instance, when the path shows
  /// this sheet (the views container nearest to the leaf is the sheet); 0 when the layout does not
  /// list that instance. E_UNEXPECTED after a check otherwise.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// Appends the key "numSheet".
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;
};
