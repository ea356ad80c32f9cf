// The tolerances of an object's model: its length scale among them.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorZebTolerances {
 public:
  explicit QorZebTolerances(const QorBaseUnknown_var& iObject);
  /// The tolerances of a model drawn at the scale.
  explicit QorZebTolerances(double iScale);
  /// The scale of the model's lengths: 1 for a model at its own scale (every model of these
  /// documents), 1 also without an object.
  double GetScale() const { return m_scale; }
  /// The tolerance of a kind: kind 1, the drawing tolerance, is 0.01 length unit at scale 1 and
  /// follows the scale; every other kind is 1e-6.
  double GetTolerance(int iKind) const { return iKind == 1 ? 0.01 * m_scale : 1e-6; }

 private:
  double m_scale = 1.0;
};
