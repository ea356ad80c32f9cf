// Positioning of view, location-plan and MBD-view instances: the adapter unchanged.
#pragma once

#include "placement/QorVynViewPositioningAdapter.h"

class QorVynViewInstanceExtIViewPositioning : public QorVynViewPositioningAdapter {
  QOR_DECLARE_CLASS(QorVynViewInstanceExtIViewPositioning)
 public:
  QorVynViewInstanceExtIViewPositioning();
  ~QorVynViewInstanceExtIViewPositioning() override;
};
