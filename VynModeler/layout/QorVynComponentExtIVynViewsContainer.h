// The views container of an annotation set or a capture: the view instances aggregated under it
// and the views or MBD views they instantiate.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynViewsContainer.h"

class ExportedByVynModeler QorVynComponentExtIVynViewsContainer : public QorIVynViewsContainer {
  QOR_DECLARE_CLASS(QorVynComponentExtIVynViewsContainer)
 public:
  QorVynComponentExtIVynViewsContainer();
  ~QorVynComponentExtIVynViewsContainer() override;

  /// The core views container's list as it comes.
  QorListValQorBaseUnknown_var GetViewInstances() override;
  /// The reference of each instance when it is a view or an MBD view, in order, duplicates kept.
  QorListValQorBaseUnknown_var GetViews() override;
};
