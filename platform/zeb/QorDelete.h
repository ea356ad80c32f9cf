// The notification that an object was deleted: sent to the object's listeners before it goes.
#pragma once

#include "QorNotification.h"

/// A deletion of an object. Not a modification: receivers tell it by `n.IsAKindOf("QorDelete")`.
class QOR_OM_EXPORT QorDelete : public QorNotification {
  QOR_DECLARE_CLASS(QorDelete)
 public:
  explicit QorDelete(QorBaseUnknown* iObject);
  ~QorDelete() override;
  /// The object deleted (counted while the notification lives).
  const QorBaseUnknown_var& GetObject() const { return m_object; }
  /// The label of the object.
  std::string Describe() const override;

 private:
  QorBaseUnknown_var m_object;
};
