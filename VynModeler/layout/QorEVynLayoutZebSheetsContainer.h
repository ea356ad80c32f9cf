// The sheets of a layout as the drawing infrastructure numbers them: a sheet instance's number is
// its 1-based position among the layout's sheet instances.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIZebSheetsContainer.h"

class ExportedByVynModeler QorEVynLayoutZebSheetsContainer : public QorIZebSheetsContainer {
  QOR_DECLARE_CLASS(QorEVynLayoutZebSheetsContainer)
 public:
  QorEVynLayoutZebSheetsContainer();
  ~QorEVynLayoutZebSheetsContainer() override;

  /// The layout's sheet instances; E_UNEXPECTED (output untouched) when the layout lists none.
  HRESULT GetSheetList(QorListValQorBaseUnknown_var& oSheetInstances) override;
  /// Position of the first sheet instance of the same component; S_FALSE (number untouched) when
  /// none matches.
  HRESULT GetSheetNumber(const QorBaseUnknown_var& iSheetInstance, int& oNumber) override;
  /// Number of sheet instances (not of distinct sheets).
  HRESULT GetNumberOfSheets(int& oCount) override;
};
