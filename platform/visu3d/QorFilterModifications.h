// Modifications about a view's 2D-layout filter, each a kind of QorModify built on its receiver.
#pragma once

#include "QorIWxnVisuFilterAccess.h"
#include "QorModify.h"

/// (receiver, filter access): the filter changed; a null access when it was cleared.
class QOR_OM_EXPORT QorModifyFilterChanged : public QorModify {
  QOR_DECLARE_CLASS(QorModifyFilterChanged)
 public:
  QorModifyFilterChanged(QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter);
  ~QorModifyFilterChanged() override;
  const QorIWxnVisuFilterAccess_var& GetFilterAccess() const { return m_filter; }
  std::string Describe() const override;

 private:
  QorIWxnVisuFilterAccess_var m_filter;
};

/// (receiver, filter access, object): an object was added to the filter.
class QOR_OM_EXPORT QorModifyFilterObjectAdded : public QorModifyFilterChanged {
  QOR_DECLARE_CLASS(QorModifyFilterObjectAdded)
 public:
  QorModifyFilterObjectAdded(QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter,
                             const QorBaseUnknown_var& iAdded);
  ~QorModifyFilterObjectAdded() override;
  const QorBaseUnknown_var& GetFilterObject() const { return m_added; }
  std::string Describe() const override;

 private:
  QorBaseUnknown_var m_added;
};

/// (receiver, filter access, object): an object was removed from the filter.
class QOR_OM_EXPORT QorModifyFilterObjectRemoved : public QorModifyFilterChanged {
  QOR_DECLARE_CLASS(QorModifyFilterObjectRemoved)
 public:
  QorModifyFilterObjectRemoved(QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter,
                               const QorBaseUnknown_var& iRemoved);
  ~QorModifyFilterObjectRemoved() override;
  const QorBaseUnknown_var& GetFilterObject() const { return m_removed; }
  std::string Describe() const override;

 private:
  QorBaseUnknown_var m_removed;
};

/// (receiver, filter access, object, filter type, flag): an object's properties changed in the filter.
class QOR_OM_EXPORT QorModifyFilterObjectPropertiesChanged : public QorModifyFilterChanged {
  QOR_DECLARE_CLASS(QorModifyFilterObjectPropertiesChanged)
 public:
  QorModifyFilterObjectPropertiesChanged(QorBaseUnknown* iObject, const QorIWxnVisuFilterAccess_var& iFilter,
                                         const QorBaseUnknown_var& iChanged, int iFilterType, unsigned char iFlag);
  ~QorModifyFilterObjectPropertiesChanged() override;
  const QorBaseUnknown_var& GetFilterObject() const { return m_changed; }
  int GetFilterType() const { return m_filterType; }
  unsigned char GetFlag() const { return m_flag; }
  std::string Describe() const override;

 private:
  QorBaseUnknown_var m_changed;
  int m_filterType;
  unsigned char m_flag;
};
