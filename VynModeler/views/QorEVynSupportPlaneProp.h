// Graphic properties of support planes: the platform's standard behaviour, kept per plane.
#pragma once

#include "frame/QorVynExport.h"

#include "QorExtIVisProperties.h"

/// No operation and no data of its own: every operation of QorIVisProperties is the platform
/// adapter's, over the values the adapter keeps for the plane. Answered through an unlinked tie.
class ExportedByVynModeler QorEVynSupportPlaneProp : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(QorEVynSupportPlaneProp)
 public:
  QorEVynSupportPlaneProp();
  ~QorEVynSupportPlaneProp() override;
};
