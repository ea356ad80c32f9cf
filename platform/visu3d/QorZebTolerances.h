// The tolerances of an object's model: its length scale among them.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorZebTolerances {
 public:
  explicit QorZebTolerances(const QorBaseUnknown_var& iObject);
  /// The scale of the model's lengths: 1 for a model at its own scale (every model of these
  /// documents), 1 also without an object.
  double GetScale() const { return m_scale; }

 private:
  double m_scale = 1.0;
};
