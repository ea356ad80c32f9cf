// The views placed on a sheet: the view instances its core views container keeps, and their views.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynViewsContainer.h"

class ExportedByVynModeler QorVynSheetExtIVynViewsContainer : public QorIVynViewsContainer {
  QOR_DECLARE_CLASS(QorVynSheetExtIVynViewsContainer)
 public:
  QorVynSheetExtIVynViewsContainer();
  ~QorVynSheetExtIVynViewsContainer() override;

  /// The core container's list as it comes (its order, duplicates kept).
  QorListValQorBaseUnknown_var GetViewInstances() override;
  /// The view of each view instance, in order; entries that are no view instance, or lead to no
  /// view, are skipped after a check.
  QorListValQorBaseUnknown_var GetViews() override;
};
