// The 2D shape factory of view instances and their kinds: every creation goes to the factory of the
// reference the instance instantiates (the view-side factory of that reference).
#pragma once

#include "annotations/QorVyn2DShapeFactoryForwarder.h"

class QorVynInstanceExtI2DShapeFactory : public QorVyn2DShapeFactoryForwarder {
  QOR_DECLARE_CLASS(QorVynInstanceExtI2DShapeFactory)
 public:
  QorVynInstanceExtI2DShapeFactory();
  ~QorVynInstanceExtI2DShapeFactory() override;

 protected:
  /// The factory of the instantiated reference; null after a failed check.
  QorIVyn2DShapeFactory_var TargetFactory() override;
};
