#include "QorOmbRelationalBrowseServices.h"

#include "QorIPLMComponent.h"

#include <algorithm>
#include <mutex>

QOR_DEFINE_INTERFACE(QorIOmbRelation, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x5B3E0001u, 0x6B31, 0x4B02, {0x9A, 0xB3, 0x57, 0x33, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorIOmbRelation)

QorFailureSwitch QorOmbRelationTestSwitches::GetInverseRelationsSnapshot(
    "QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot");
QorFailureSwitch QorOmbRelationTestSwitches::GetRelationName("QorIOmbRelation::GetRelationName");
QorFailureSwitch QorOmbRelationTestSwitches::GetOtherEnd("QorIOmbRelation::GetOtherEnd");

/// A relation handed out by a snapshot: its name and, weakly, the object it comes from.
class QorOmbRelation : public QorIOmbRelation {
  QOR_DECLARE_CLASS(QorOmbRelation)
 public:
  HRESULT GetRelationName(QorUnicodeString& oName) override {
    if (QorOmbRelationTestSwitches::GetRelationName.ShouldFail()) return E_FAIL;
    oName = m_name;
    return S_OK;
  }
  HRESULT GetOtherEnd(QorBaseUnknown_var& oObject) override {
    oObject = nullptr;
    if (QorOmbRelationTestSwitches::GetOtherEnd.ShouldFail()) return E_FAIL;
    oObject = m_from.Get();
    return oObject ? S_OK : S_FALSE;
  }

  QorUnicodeString m_name;
  QorBaseUnknown_WR m_from;
};
QOR_IMPLEMENT_CLASS(QorOmbRelation, TypeOfClass_Implementation, QorIOmbRelation, "QorNull")

namespace {

struct Recorded {
  QorUnicodeString name;
  QorBaseUnknown_WR from;
  QorBaseUnknown_WR to;
};

struct Registry {
  std::mutex lock;
  std::vector<Recorded> relations;
  std::vector<QorOmbRelationProvider> providers;
  static Registry& Get() {
    static auto* registry = new Registry;  // lives to the end of the process
    return *registry;
  }
};

QorBaseUnknown* ImplOf(QorBaseUnknown* iObject) { return iObject ? iObject->GetImpl() : nullptr; }

bool Same(const Recorded& iRecorded, const QorUnicodeString& iName, QorBaseUnknown* iFrom, QorBaseUnknown* iTo) {
  QorBaseUnknown_var from = iRecorded.from.Get();
  QorBaseUnknown_var to = iRecorded.to.Get();
  return iRecorded.name == iName && from && to && from.Get() == iFrom && to.Get() == iTo;
}

}  // namespace

QorOmbRelationsFilter::QorOmbRelationsFilter(int iAttribute, const QorUnicodeString& iValue)
    : m_attribute(iAttribute), m_value(iValue) {}

bool QorOmbRelationsFilter::Accepts(const QorUnicodeString& iName) const {
  return m_attribute == QorOmbRelationFilterOnName && iName == m_value;
}

QorOmbRelationSnapshotIterator::QorOmbRelationSnapshotIterator(QorListValQorBaseUnknown_var iRelations)
    : m_relations(std::move(iRelations)) {}

QorOmbRelationSnapshotIterator::~QorOmbRelationSnapshotIterator() = default;

QorIOmbRelation* QorOmbRelationSnapshotIterator::Next() {
  while (m_next <= m_relations.Size()) {
    const QorBaseUnknown_var& relation = m_relations[m_next++];
    if (QorIOmbRelation* answer = QorQueryInterface<QorIOmbRelation>(relation)) return answer;
  }
  return nullptr;
}

QorOmbRelationSnapshotIterator* QorOmbRelationalBrowseServices::GetInverseRelationsSnapshot(
    QorIPLMComponent* iComponent, const QorOmbRelationsFilter* iFilter) {
  if (!iComponent) return nullptr;
  if (QorOmbRelationTestSwitches::GetInverseRelationsSnapshot.ShouldFail()) return nullptr;
  QorBaseUnknown* target = iComponent->GetImpl();

  std::vector<QorOmbRelationRecord> found;
  std::vector<QorOmbRelationProvider> providers;
  {
    Registry& registry = Registry::Get();
    std::lock_guard guard(registry.lock);
    for (const Recorded& recorded : registry.relations) {
      QorBaseUnknown_var to = recorded.to.Get();
      QorBaseUnknown_var from = recorded.from.Get();
      if (!to || !from || to.Get() != target) continue;
      found.push_back({recorded.name, from});
    }
    providers = registry.providers;
  }
  // Providers run outside the lock: they may browse the session.
  for (QorOmbRelationProvider provider : providers) provider(target, found);

  QorListValQorBaseUnknown_var relations;
  for (const QorOmbRelationRecord& record : found) {
    if (!record.from) continue;
    if (iFilter && !iFilter->Accepts(record.name)) continue;
    QorBaseUnknown* made = QorOmbRelation::CreateItself();
    if (!made) return nullptr;
    auto* relation = static_cast<QorOmbRelation*>(made);
    relation->m_name = record.name;
    relation->m_from = record.from;
    relations.Append(QorBaseUnknown_var(made));
    made->Release();  // the list's handle holds it now
  }
  return new QorOmbRelationSnapshotIterator(std::move(relations));
}

HRESULT QorOmbRelationalBrowseServices::AddRelation(const QorUnicodeString& iName, QorBaseUnknown* iFrom,
                                                    QorBaseUnknown* iTo) {
  if (!iFrom || !iTo) return E_INVALIDARG;
  QorBaseUnknown* from = ImplOf(iFrom);
  QorBaseUnknown* to = ImplOf(iTo);
  Registry& registry = Registry::Get();
  std::lock_guard guard(registry.lock);
  auto& relations = registry.relations;
  // Relations whose ends are gone are dropped here, so the record does not grow with dead entries.
  relations.erase(
      std::remove_if(relations.begin(), relations.end(),
                     [](const Recorded& recorded) { return recorded.from.IsNull() || recorded.to.IsNull(); }),
      relations.end());
  for (const Recorded& recorded : relations)
    if (Same(recorded, iName, from, to)) return S_FALSE;
  relations.push_back({iName, QorBaseUnknown_WR(from), QorBaseUnknown_WR(to)});
  return S_OK;
}

HRESULT QorOmbRelationalBrowseServices::RemoveRelation(const QorUnicodeString& iName, QorBaseUnknown* iFrom,
                                                       QorBaseUnknown* iTo) {
  if (!iFrom || !iTo) return E_INVALIDARG;
  QorBaseUnknown* from = ImplOf(iFrom);
  QorBaseUnknown* to = ImplOf(iTo);
  Registry& registry = Registry::Get();
  std::lock_guard guard(registry.lock);
  auto& relations = registry.relations;
  auto end = std::remove_if(relations.begin(), relations.end(),
                            [&](const Recorded& recorded) { return Same(recorded, iName, from, to); });
  const bool removed = end != relations.end();
  relations.erase(end, relations.end());
  return removed ? S_OK : S_FALSE;
}

void QorOmbRelationalBrowseServices::ForgetRecordedRelations() {
  Registry& registry = Registry::Get();
  std::lock_guard guard(registry.lock);
  registry.relations.clear();
}

void QorOmbRelationalBrowseServices::AddRelationProvider(QorOmbRelationProvider iProvider) {
  if (!iProvider) return;
  Registry& registry = Registry::Get();
  std::lock_guard guard(registry.lock);
  auto& providers = registry.providers;
  if (std::find(providers.begin(), providers.end(), iProvider) == providers.end()) providers.push_back(iProvider);
}
