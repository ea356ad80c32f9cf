// Marks the instances of background view representations.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynBackgroundViewInstance.h"

// Adds neither data nor methods to the interface, so whether an object answers it is all there is
// to learn.
class ExportedByVynModeler QorVynViewInstExtIVynBackgroundViewRepInstance : public QorIVynBackgroundViewInstance {
  QOR_DECLARE_CLASS(QorVynViewInstExtIVynBackgroundViewRepInstance)
 public:
  QorVynViewInstExtIVynBackgroundViewRepInstance();
  ~QorVynViewInstExtIVynBackgroundViewRepInstance() override;
};
