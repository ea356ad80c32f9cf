// The background view of a sheet, as authoring view and as drawing view, read afresh from the core
// sheet at every call.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynBackgroundViewAccess.h"

class ExportedByVynModeler QorVynSheetExtIBackgroundViewAccess : public QorIVynBackgroundViewAccess {
  QOR_DECLARE_CLASS(QorVynSheetExtIBackgroundViewAccess)
 public:
  QorVynSheetExtIBackgroundViewAccess();
  ~QorVynSheetExtIBackgroundViewAccess() override;

  /// The background view of the authoring-views container of the sheet's stream feature container;
  /// null after a "NULL handler" check when a link is missing.
  QorIVynAuthView_var GetBackgroundAuthView() override;
  /// The core sheet's stream instance as drawing view; null ("NULL handler") without a core sheet,
  /// null without a check when the stream instance is no sheet stream instance or no drawing view.
  QorIZebView_var GetBackgroundZebView() override;
};
