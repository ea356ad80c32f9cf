// Marks capture instances whose frame takes in the box of their frame mini-box provider.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynView3DViewFrameComputation.h"

class ExportedByVynModeler QorEVynCaptureInstance3DViewFrameComputation : public QorIVynView3DViewFrameComputation {
  QOR_DECLARE_CLASS(QorEVynCaptureInstance3DViewFrameComputation)
 public:
  QorEVynCaptureInstance3DViewFrameComputation();
  ~QorEVynCaptureInstance3DViewFrameComputation() override;
};
