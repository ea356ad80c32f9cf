// Base class of every notification (modification objects and the like) that the platform delivers.
#pragma once

#include "QorOMClassKit.h"

#include <string>

/// A notification: built by its sender (usually on the stack), lives for one delivery.
///
/// Receivers tell notifications apart by their meta object: "exactly this class" is
/// `n.GetMetaObject() == QorZebModifyFrame::MetaObject()`, "a kind of this class" is
/// `n.IsAKindOf("QorModify")`. A notification is never kept by a receiver.
class QOR_OM_EXPORT QorNotification : public QorBaseUnknown {
  QOR_DECLARE_CLASS(QorNotification)
 public:
  QorNotification();
  ~QorNotification() override;
  QorNotification(const QorNotification&) = delete;
  QorNotification& operator=(const QorNotification&) = delete;

  /// What the recorder writes after the class name, e.g. "Sheet.1" or "Sheet.1, View.1"; empty by
  /// default.
  virtual std::string Describe() const;
};
