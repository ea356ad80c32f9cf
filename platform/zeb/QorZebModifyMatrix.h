// Notification that the 2D placement of an object changed (its origin, angle or scale on the
// sheet). Built by the sender for one dispatch, usually on the stack.
#pragma once

#include "QorModify.h"

class QOR_OM_EXPORT QorZebModifyMatrix : public QorModify {
  QOR_DECLARE_CLASS(QorZebModifyMatrix)
 public:
  /// The object whose placement changed: a core view instance, or the positioning object of a
  /// moved child (kept while the notification lives).
  explicit QorZebModifyMatrix(QorBaseUnknown* iObject);
  ~QorZebModifyMatrix() override;
};
