// The views of a sheet instance: those of its reference sheet (it has none of its own).
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynViewsContainer.h"

class ExportedByVynModeler QorVynSheetInstanceExtIVynViewsContainer : public QorIVynViewsContainer {
  QOR_DECLARE_CLASS(QorVynSheetInstanceExtIVynViewsContainer)
 public:
  QorVynSheetInstanceExtIVynViewsContainer();
  ~QorVynSheetInstanceExtIVynViewsContainer() override;

  QorListValQorBaseUnknown_var GetViewInstances() override;
  QorListValQorBaseUnknown_var GetViews() override;

 private:
  /// The reference sheet's views container; null (after a check) when there is none.
  QorIVynViewsContainer_var SheetContainer();
};
