/*
 * Makes root occurrences of PLM references and finds the live ones again. CreateAndUnfold gives
 * the caller the owning handle and notes the occurrence in a process-wide list of weak entries,
 * which GetRootOccList and LiveRootOccurrences read; an occurrence therefore lives as long as its
 * callers hold it. Children are read only when ListRepOccurrences is called, which wraps the
 * representation instances among them.
 */
#include "QorRootOccurrenceMgr.h"

#include "QorFailureSwitch.h"
#include "QorIPLMNavRepInstance.h"
#include "QorOMRecorder.h"
#include "QorRootOccurrenceSwitches.h"

#include <vector>

QorFailureSwitch QorPLMRootOccurrenceSwitches::Create("QorRootOccurrenceMgr::CreateAndUnfold");

namespace {

/// An occurrence of one representation instance; holds the instance weakly.
class QorPLMNavRepOccurrence : public QorIPLMNavRepOccurrence {
  QOR_DECLARE_CLASS(QorPLMNavRepOccurrence)
 public:
  // GetImpl goes from an interface pointer to the component behind it, so the weak link follows
  // the component and not one of its extensions.
  explicit QorPLMNavRepOccurrence(QorBaseUnknown* iInstance) : m_instance(iInstance ? iInstance->GetImpl() : nullptr) {}
  QorPLMNavRepOccurrence() = default;
  HRESULT GetRepInstance(QorIPLMNavRepInstance** oInstance) override {
    if (!oInstance) return E_INVALIDARG;
    *oInstance = nullptr;
    QorBaseUnknown* instance = m_instance.Get();
    if (!instance) return E_FAIL;
    return instance->QueryInterface(IID_QorIPLMNavRepInstance, reinterpret_cast<void**>(oInstance));
  }

 private:
  QorBaseUnknown_WR m_instance;
};

/// The root occurrence of a reference; holds the reference weakly (the session owns it).
class QorPLMNavRootOccurrence : public QorIPLMNavOccurrence {
  QOR_DECLARE_CLASS(QorPLMNavRootOccurrence)
 public:
  explicit QorPLMNavRootOccurrence(QorBaseUnknown* iReference);
  QorPLMNavRootOccurrence() = default;
  ~QorPLMNavRootOccurrence() override;
  QorBaseUnknown_var GetOccurrenceInstance() override { return QorBaseUnknown_var(); }
  HRESULT GetOccurrenceReference(QorIPLMNavReference** oReference) override {
    if (!oReference) return E_INVALIDARG;
    *oReference = nullptr;
    QorBaseUnknown* reference = m_reference.Get();
    if (!reference) return E_FAIL;
    return reference->QueryInterface(IID_QorIPLMNavReference, reinterpret_cast<void**>(oReference));
  }
  HRESULT ListRepOccurrences(QorListPtrQorIPLMNavRepOccurrence& oOccurrences) override;
  QorBaseUnknown* Reference() const { return m_reference.Get(); }

 private:
  QorBaseUnknown_WR m_reference;
};

// The list itself is never destroyed, so no static destructor touches the weak entries at exit.
std::vector<QorBaseUnknown_WR>& Roots() {
  static std::vector<QorBaseUnknown_WR>* roots = new std::vector<QorBaseUnknown_WR>;
  return *roots;
}

QorPLMNavRootOccurrence::QorPLMNavRootOccurrence(QorBaseUnknown* iReference)
    : m_reference(iReference ? iReference->GetImpl() : nullptr) {}
QorPLMNavRootOccurrence::~QorPLMNavRootOccurrence() = default;

HRESULT QorPLMNavRootOccurrence::ListRepOccurrences(QorListPtrQorIPLMNavRepOccurrence& oOccurrences) {
  QorIPLMNavReference_var reference(m_reference.Get());
  if (!reference) return E_FAIL;
  QorListPtrQorIPLMNavEntity children;
  const int count = 0;
  HRESULT hr = reference->ListChildren(children, count, nullptr);
  // Each child came with a reference and is released here. The new occurrence is not: its creation
  // reference goes out with the list. If ListChildren failed, children it still delivered are
  // handled before hr is returned.
  for (QorIPLMNavEntity* child : children) {
    if (!child) continue;
    if (QorIPLMNavRepInstance_var(child)) {
      auto* occurrence = new QorPLMNavRepOccurrence(child);
      if (occurrence) oOccurrences.Append(occurrence);
    }
    child->Release();
  }
  return FAILED(hr) ? hr : S_OK;
}

}  // namespace

QOR_IMPLEMENT_CLASS(QorPLMNavRepOccurrence, TypeOfClass_Implementation, QorIPLMNavRepOccurrence, "QorNull")
QOR_IMPLEMENT_CLASS(QorPLMNavRootOccurrence, TypeOfClass_Implementation, QorIPLMNavOccurrence, "QorNull")

HRESULT QorRootOccurrenceMgr::GetRootOccList(QorIPLMNavReference* iReference, int,
                                             QorListValQorBaseUnknown_var& oOccurrences) {
  if (!iReference) return E_INVALIDARG;
  QorBaseUnknown* reference = iReference->GetImpl();
  for (const QorBaseUnknown_WR& weak : Roots()) {
    QorBaseUnknown_var held = weak.Get();
    // The downcast relies on CreateAndUnfold being the one place that fills the list, with root
    // occurrences only; an entry that is gone gives null and is passed over.
    auto* root = static_cast<QorPLMNavRootOccurrence*>(static_cast<QorBaseUnknown*>(held));
    if (root && root->Reference() == reference) {
      // Several roots of one reference can be alive; the oldest is given. Finding none is still
      // S_OK, with nothing appended.
      oOccurrences.Append(held);
      break;
    }
  }
  return S_OK;
}

HRESULT QorRootOccurrenceMgr::CreateAndUnfold(QorIPLMNavReference* iReference, QorIPLMNavOccurrence_var& oOccurrence,
                                              void*) {
  oOccurrence = QorIPLMNavOccurrence_var();
  if (!iReference) return E_INVALIDARG;
  // Asked after the argument check, so a null reference does not use up a failure.
  if (QorPLMRootOccurrenceSwitches::Create.ShouldFail()) return E_FAIL;
  auto* root = new QorPLMNavRootOccurrence(iReference);
  if (!root) return E_OUTOFMEMORY;
  std::vector<QorBaseUnknown_WR>& roots = Roots();
  std::erase_if(roots, [](const QorBaseUnknown_WR& weak) { return !weak.Get(); });
  roots.emplace_back(root);
  QorOMRecorder::SetLabel(root, "root occurrence of " + QorOMRecorder::Label(iReference->GetImpl()));
  oOccurrence = QorIPLMNavOccurrence_var(root);
  // Drops the creation reference, leaving the caller's handle as owner; released before that
  // handle exists, the occurrence would die here.
  root->Release();
  return S_OK;
}

int QorRootOccurrenceMgr::LiveRootOccurrences() {
  int count = 0;
  for (const QorBaseUnknown_WR& weak : Roots())
    if (weak.Get()) ++count;
  return count;
}
