// Notifications that the 2D clipping (kinds 0 to 8) or the 3D clipping of an object changed. Built
// by the sender for one dispatch, usually on the stack.
#pragma once

#include "QorModify.h"

class QOR_OM_EXPORT QorWxnModifyClipping : public QorModify {
  QOR_DECLARE_CLASS(QorWxnModifyClipping)
 public:
  enum Modification { Kind0, Kind1, Kind2, Kind3, Kind4, Kind5, Kind6, Kind7, Kind8 };
  QorWxnModifyClipping(QorBaseUnknown* iObject, Modification iKind);
  ~QorWxnModifyClipping() override;
  Modification GetKind() const { return m_kind; }

 private:
  Modification m_kind;
};

class QOR_OM_EXPORT QorZebModify3DClipping : public QorModify {
  QOR_DECLARE_CLASS(QorZebModify3DClipping)
 public:
  enum Modification { Modified0 = 0, Modified7 = 7 };
  QorZebModify3DClipping(QorBaseUnknown* iObject, QorBaseUnknown* iConcerned, Modification iKind, int iValue1,
                         int iValue2, int iValue3);
  ~QorZebModify3DClipping() override;
  Modification GetKind() const { return m_kind; }
  const QorBaseUnknown_var& GetConcerned() const { return m_concerned; }

 private:
  QorBaseUnknown_var m_concerned;
  Modification m_kind;
};
