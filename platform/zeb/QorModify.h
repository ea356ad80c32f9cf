// The base class of modification objects: a notification about one object, keyed by an interface
// identifier and a value.
#pragma once

#include "QorNotification.h"

/// A modification of an object. Built by its sender (usually on the stack) for one dispatch.
///
/// Receivers test "exactly this class" with `n.GetMetaObject() == QorDbiModifyAddChild::MetaObject()`
/// and "a kind of this class" with `n.IsAKindOf("QorModify")`. Every modification class of the
/// platform derives from QorModify; a plain QorModify is the generic "refresh everything" modification.
class QOR_OM_EXPORT QorModify : public QorNotification {
  QOR_DECLARE_CLASS(QorModify)
 public:
  /// A modification of an object, keyed by an interface identifier and a value.
  explicit QorModify(QorBaseUnknown* iObject, const IID& iIID = IID_QorBaseUnknown, int iValue = 1);
  ~QorModify() override;

  /// The object modified (counted while the modification lives).
  const QorBaseUnknown_var& GetObject() const { return m_object; }
  const IID& GetInterfaceIID() const { return m_iid; }
  int GetValue() const { return m_value; }
  /// The interface identifier of a notification that is a kind of QorModify; IID_NULL otherwise.
  static IID GetInterfaceIID(const QorNotification& iNotification);
  /// The object of a notification that is a kind of QorModify; null otherwise.
  static QorBaseUnknown_var GetObject(const QorNotification& iNotification);

  /// The label of the object (and of the second object of derived classes).
  std::string Describe() const override;

 protected:
  QorModify();

 private:
  QorBaseUnknown_var m_object;
  IID m_iid = IID_QorBaseUnknown;
  int m_value = 1;
};
