// Graphic properties of view instances: the platform's standard behaviour, kept per instance.
#pragma once

#include "QorExtIVisProperties.h"

/// No operation and no data of its own: every operation of QorIVisProperties is the platform
/// adapter's, over the values the adapter keeps for the instance. Answered through an unlinked tie.
class QorEVynViewVisProp : public QorExtIVisProperties {
  QOR_DECLARE_CLASS(QorEVynViewVisProp)
 public:
  QorEVynViewVisProp();
  ~QorEVynViewVisProp() override;
};
