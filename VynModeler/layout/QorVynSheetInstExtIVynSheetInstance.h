// A sheet instance's sheet (the reference it instantiates) and layout (its father).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynSheetInstance.h"

class ExportedByVynModeler QorVynSheetInstExtIVynSheetInstance : public QorIVynSheetInstance {
  QOR_DECLARE_CLASS(QorVynSheetInstExtIVynSheetInstance)
 public:
  QorVynSheetInstExtIVynSheetInstance();
  ~QorVynSheetInstExtIVynSheetInstance() override;

  /// Null (after a check) when the instance has no PLM side or its reference is no sheet.
  QorIVynSheet_var GetSheet() override;
  /// Null (after a check) when the instance has no PLM side or its father is no layout.
  QorIVynLayout_var GetLayout() override;
};
