// Notification that the placement matrix of a positioned object changed.
#pragma once

#include "QorModify.h"

class QOR_OM_EXPORT QorModifyPositionMatrix : public QorModify {
  QOR_DECLARE_CLASS(QorModifyPositionMatrix)
 public:
  /// The object whose placement changed (kept while the notification lives).
  explicit QorModifyPositionMatrix(QorBaseUnknown* iObject);
  ~QorModifyPositionMatrix() override;
};
