// The sheets of a layout: the sheet instances its core layout keeps, and the sheets they place.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynSheetsContainer.h"

class ExportedByVynModeler QorVynLayoutExtIVynSheetsContainer : public QorIVynSheetsContainer {
  QOR_DECLARE_CLASS(QorVynLayoutExtIVynSheetsContainer)
 public:
  QorVynLayoutExtIVynSheetsContainer();
  ~QorVynLayoutExtIVynSheetsContainer() override;

  /// The core layout's sheet instances, as it gives them; empty (and a check) without core layout.
  QorListValQorBaseUnknown_var GetSheetInstances() override;
  /// The reference sheet of each sheet instance, in order; a sheet placed twice is listed twice.
  QorListValQorBaseUnknown_var GetSheets() override;
};
