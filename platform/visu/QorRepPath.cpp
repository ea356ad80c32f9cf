/*
 * Keeps an ordered list of representations with one counted reference per entry, taken on adding
 * or copying and released on removal.
 */
#include "QorRepPath.h"

QorRepPath::QorRepPath(const QorRepPath& iOther) : m_reps(iOther.m_reps) {
  for (QorRep* rep : m_reps) rep->AddRef();
}

QorRepPath& QorRepPath::operator=(const QorRepPath& iOther) {
  if (this == &iOther) return *this;
  // References are taken before the old ones are released, so a representation in both paths
  // survives.
  for (QorRep* rep : iOther.m_reps) rep->AddRef();
  RemoveAll();
  m_reps = iOther.m_reps;
  return *this;
}

QorRepPath::~QorRepPath() { RemoveAll(); }

void QorRepPath::AddRep(QorRep* iRep) {
  if (!iRep) return;
  iRep->AddRef();
  m_reps.push_back(iRep);
}

QorRep* QorRepPath::GetRep(int iIndex) const {
  if (iIndex < 1 || iIndex > GetSize()) return nullptr;
  return m_reps[static_cast<std::size_t>(iIndex - 1)];
}

void QorRepPath::RemoveAll() {
  std::vector<QorRep*> reps;
  // The member list is empty before any Release runs.
  reps.swap(m_reps);
  for (QorRep* rep : reps) rep->Release();
}

void QorRepPath::RemoveRep(int iIndex) {
  if (iIndex < 1 || iIndex > GetSize()) return;
  QorRep* rep = m_reps[static_cast<std::size_t>(iIndex - 1)];
  m_reps.erase(m_reps.begin() + (iIndex - 1));
  rep->Release();
  // Keeps the position within the shortened path: 3 of 3 becomes 2.
  if (m_position > GetSize()) m_position = GetSize();
}
