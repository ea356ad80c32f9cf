// The views container of a capture instance: its capture's.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynViewsContainer.h"

class ExportedByVynModeler QorVynCaptureInstanceExtIVynViewsContainer : public QorIVynViewsContainer {
  QOR_DECLARE_CLASS(QorVynCaptureInstanceExtIVynViewsContainer)
 public:
  QorVynCaptureInstanceExtIVynViewsContainer();
  ~QorVynCaptureInstanceExtIVynViewsContainer() override;

  QorListValQorBaseUnknown_var GetViewInstances() override;
  QorListValQorBaseUnknown_var GetViews() override;

 private:
  /// The capture's views container; null (after a check) when there is none.
  QorIVynViewsContainer_var CaptureContainer();
};
