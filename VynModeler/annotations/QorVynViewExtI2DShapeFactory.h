// The 2D shape factory of views and their kinds (diagrams, location plans, background views,
// captures): every creation goes to the factory of the object's core view feature.
#pragma once

#include "annotations/QorVyn2DShapeFactoryForwarder.h"

class QorVynViewExtI2DShapeFactory : public QorVyn2DShapeFactoryForwarder {
  QOR_DECLARE_CLASS(QorVynViewExtI2DShapeFactory)
 public:
  QorVynViewExtI2DShapeFactory();
  ~QorVynViewExtI2DShapeFactory() override;

 protected:
  /// The factory of the core view feature; null after a failed check.
  QorIVyn2DShapeFactory_var TargetFactory() override;
};
