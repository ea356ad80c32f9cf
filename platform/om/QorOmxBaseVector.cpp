#include "QorOmxBaseVector.h"

#include "QorBaseUnknown.h"

#include <algorithm>

QorBaseUnknown_var QorOmxBaseVector::Get(int iIndex) const {
  if (iIndex < 0 || iIndex >= Size()) return QorBaseUnknown_var();
  return m_entries[static_cast<size_t>(iIndex)].Get();
}

void QorOmxBaseVector::Append(QorBaseUnknown* iObject) {
  if (!iObject) return;
  m_entries.emplace_back(iObject->GetImpl());
}

int QorOmxBaseVector::Locate(QorBaseUnknown* iObject) const {
  if (!iObject) return -1;
  QorBaseUnknown* impl = iObject->GetImpl();
  for (size_t i = 0; i < m_entries.size(); ++i) {
    QorBaseUnknown_var entry = m_entries[i].Get();
    if (entry && entry->GetImpl() == impl) return static_cast<int>(i);
  }
  return -1;
}

bool QorOmxBaseVector::Remove(QorBaseUnknown* iObject) {
  const int position = Locate(iObject);
  if (position < 0) return false;
  m_entries.erase(m_entries.begin() + position);
  return true;
}

void QorOmxBaseVector::Prune() {
  m_entries.erase(
      std::remove_if(m_entries.begin(), m_entries.end(), [](const QorBaseUnknown_WR& e) { return !e.Get(); }),
      m_entries.end());
}
