/*
 * Keeps filterable objects in a map from link key to entries, and converts between paths and
 * links. A link made from a path holds the path's components weakly and derives its key from their
 * addresses, so two links over the same live components get equal keys. Such a key can then serve
 * to store and look up filterables.
 */
#include "QorWxnVisuHashObject.h"

#include "QorOMRecorder.h"

#include <atomic>
#include <string>

namespace {
std::atomic<long> g_liveStores{0};

/// An assembly link: the components of a path, held weakly.
class QorWxnAsmLink : public QorIWxnVisuFilterable {
  QOR_DECLARE_CLASS(QorWxnAsmLink)
 public:
  QorWxnAsmLink() = default;
  explicit QorWxnAsmLink(const QorPathElement& iPath) {
    // Path elements count from 1; null ones are skipped, and the implementation is kept so that
    // the key does not depend on the interface pointer given.
    for (int i = 1; i <= iPath.GetSize(); ++i)
      if (QorBaseUnknown* element = iPath.GetElement(i)) m_elements.emplace_back(element->GetImpl());
  }
  std::uintptr_t GetKey() {
    std::uintptr_t key = 1469598103934665603ull;
    for (const QorBaseUnknown_WR& element : m_elements) {
      QorBaseUnknown_var held = element.Get();
      // Multiplying after each XOR makes the key depend on the order of the components. One that
      // is gone counts as zero, so the key changes once a component dies.
      key = (key ^ reinterpret_cast<std::uintptr_t>(held.Get())) * 1099511628211ull;
    }
    return key;
  }
  QorPathElement* Path() const {
    auto* path = new QorPathElement;
    // Components that are gone are left out, so the path can be shorter than the one the link was
    // made from.
    for (const QorBaseUnknown_WR& element : m_elements)
      if (QorBaseUnknown_var held = element.Get()) path->AddChildElement(held);
    return path;
  }

 private:
  std::vector<QorBaseUnknown_WR> m_elements;
};
}  // namespace

QOR_IMPLEMENT_CLASS(QorWxnAsmLink, TypeOfClass_Implementation, QorIWxnVisuFilterable, "QorNull")
QOR_PLATFORM_REGISTER_TIE(QorIWxnFilterKey, QorWxnAsmLink)

QorWxnVisuHashObject::QorWxnVisuHashObject(int iSize, QorBaseUnknown* iStrategy)
    : m_size(iSize), m_strategy(iStrategy ? iStrategy->GetImpl() : nullptr) {
  ++g_liveStores;
}
QorWxnVisuHashObject::~QorWxnVisuHashObject() { --g_liveStores; }

HRESULT QorWxnVisuHashObject::PutInStoreObject(std::uintptr_t iKey, const QorPathElement* iPath,
                                               QorBaseUnknown* iFilterable) {
  if (!iPath || !iFilterable) return E_INVALIDARG;
  // Nothing is replaced: storing the same object twice under a key keeps two entries, and both are
  // listed.
  m_entries[iKey].push_back({*iPath, QorBaseUnknown_var(iFilterable)});
  return S_OK;
}

HRESULT QorWxnVisuHashObject::GetFilterableList(std::uintptr_t iKey, QorListValQorBaseUnknown_var& oFilterables) const {
  // A lookup with find adds no empty entry for an unknown key, and the output list is left as it
  // was.
  auto found = m_entries.find(iKey);
  if (found == m_entries.end()) return S_FALSE;
  for (const Entry& entry : found->second) oFilterables.Append(entry.filterable);
  return S_OK;
}

long QorWxnVisuHashObject::LiveStores() { return g_liveStores.load(); }

QorPathElement* QorWxnFilterLinks::CreatePathFromASMLink(QorBaseUnknown*, QorBaseUnknown* iLink) {
  // The cast below is unchecked, so the type test must come first; other objects give null.
  if (!iLink || !iLink->GetImpl()->IsAKindOf("QorWxnAsmLink")) return nullptr;
  return static_cast<QorWxnAsmLink*>(iLink->GetImpl())->Path();
}

QorBaseUnknown_var QorWxnFilterLinks::CreateASMLinkFromPath(QorBaseUnknown*, const QorPathElement* iPath) {
  if (!iPath || iPath->GetSize() == 0) return QorBaseUnknown_var();
  auto* link = new QorWxnAsmLink(*iPath);
  if (!link) return QorBaseUnknown_var();
  QorBaseUnknown_var handle(link);
  link->Release();
  return handle;
}

QorPathElement* QorWxnFilterLinks::CreatePathFromPathOfRefInst(QorBaseUnknown*, const QorPathElement* iPath) {
  return iPath ? new QorPathElement(*iPath) : nullptr;
}
