// Marks the instances of background view representations.
#pragma once

#include "QorVynExport.h"

#include "QorIVynBackgroundViewInstance.h"

class ExportedByVynModeler QorVynViewInstExtIVynBackgroundViewRepInstance : public QorIVynBackgroundViewInstance {
  QOR_DECLARE_CLASS(QorVynViewInstExtIVynBackgroundViewRepInstance)
 public:
  QorVynViewInstExtIVynBackgroundViewRepInstance();
  ~QorVynViewInstExtIVynBackgroundViewRepInstance() override;
};
