// Symbol references: the symbol-reference container of a representation and the symbol-reference
// manager feature that keeps the references and the default one.
#include "QorCoreComponent.h"
#include "QorCoreInternal.h"
#include "QorCoreSymbolInternal.h"
#include "QorIVynSymbolReferenceSet.h"
#include "QorOsmSUHandler.h"
#include "QorVynCoreSymbolRefContainerServices.h"
#include "QorVynSymbolTestSwitches.h"

#include <vector>

using namespace QorCoreSymbols;

namespace {
/// The slot of a representation's own feature container that keeps its symbol-reference container.
constexpr char kSlot[] = "SymbolRefContainer";

// Null both when the object is no core component and when its own container is no feature object,
// so the two services below need a single test.
QorFeatObject* OwnContainerOf(QorBaseUnknown* iObject) {
  QorCoreComponent* component = QorCoreComponent::Of(iObject);
  return component ? QorFeatObject::Of(component->GetOwnContainer()) : nullptr;
}

// Accepts types derived from VynSymbolReference as well, and answers false for null, so callers
// may pass their argument unchecked.
bool IsSymbolReference(QorBaseUnknown* iObject) {
  return iObject && iObject->GetImpl()->IsAKindOf("VynSymbolReference");
}
}  // namespace

// Only looks the slot up and never creates, so the answer is null until
// CreateVynSymbolRefContainer has filled it.
QorBaseUnknown_var QorVynCoreSymbolRefContainerServices::GetVynSymbolRefContainer(QorBaseUnknown* iObject) {
  QorFeatObject* own = OwnContainerOf(iObject);
  return own ? own->GetSlot(kSlot) : QorBaseUnknown_var();
}

QorBaseUnknown_var QorVynCoreSymbolRefContainerServices::CreateVynSymbolRefContainer(QorBaseUnknown* iObject) {
  QorFeatObject* own = OwnContainerOf(iObject);
  if (!own) return QorBaseUnknown_var();
  // A second call returns the container already in the slot. This comes before the failure switch,
  // so a forced failure hits only a real creation.
  if (QorBaseUnknown_var existing = own->GetSlot(kSlot)) return existing;
  if (QorVynSymbolTestSwitches::CreateVynSymbolRefContainer.ShouldFail()) return QorBaseUnknown_var();
  QorBaseUnknown_var container = QorFeatObject::CreateContainer("QorVynSymbolRefCont", iObject->GetImpl());
  // Without this slot entry GetVynSymbolRefContainer would not find the container and the next
  // call would make another.
  own->SetSlot(kSlot, container);
  QorCoreTrace("CreateVynSymbolRefContainer", iObject, QorOMRecorder::Label(container));
  return container;
}

/// The manager keeps its references (made in its own container, fathered by it, or added) and its
/// default one, all weakly: the references live in their containers.
class QorCoreSymbolRefManagerExt : public QorIVynSymbolReferenceSet {
  QOR_DECLARE_CLASS(QorCoreSymbolRefManagerExt)
 public:
  QorBaseUnknown_var CreateVynSymbolReference() override {
    QorCoreTrace("CreateVynSymbolReference", GetImpl());
    return NewReference();
  }
  HRESULT ListVynSymbolReferences(QorListValQorBaseUnknown_var& ioReferences) override {
    // Entries whose object is gone are skipped but stay in the vector. The caller's list is
    // appended to, not emptied.
    for (const QorBaseUnknown_WR& reference : m_references)
      if (QorBaseUnknown_var alive = reference.Get()) ioReferences.Append(alive);
    return S_OK;
  }
  HRESULT SetAsDefaultSymbolReference(QorBaseUnknown* iReference) override {
    QorCoreTrace("SetAsDefaultSymbolReference", GetImpl(), QorOMRecorder::Label(iReference));
    if (!iReference) return E_INVALIDARG;
    // The default must already be one of this manager's references: one from elsewhere has to pass
    // AddSymbolReference first. On refusal the earlier default stays.
    if (!Holds(iReference)) return E_FAIL;
    m_default = iReference->GetImpl();
    return S_OK;
  }
  // Null both before a default is set and after the default's object is gone, since the handle is
  // weak.
  QorBaseUnknown_var GetDefaultSymbolReference() override { return m_default.Get(); }
  QorBaseUnknown_var CreateVynSymbolReferenceFromExisting(QorBaseUnknown* iReference) override {
    QorCoreTrace("CreateVynSymbolReferenceFromExisting", GetImpl(), QorOMRecorder::Label(iReference));
    if (!IsSymbolReference(iReference)) return QorBaseUnknown_var();
    QorBaseUnknown_var copy = NewReference();
    if (QorFeatObject* made = QorFeatObject::Of(copy)) {
      QorUnicodeString name;
      // The name is taken over only if the source has one. CopiedFrom holds the source's label as
      // text, so it is no link back to the source.
      if (QorFeatObject::Of(iReference)->GetAttribute("Name", name)) made->SetAttribute("Name", name);
      made->SetAttribute("CopiedFrom", QorUnicodeString(QorOMRecorder::Label(iReference)));
    }
    return copy;
  }
  HRESULT AddSymbolReference(QorBaseUnknown* iReference) override {
    QorCoreTrace("AddSymbolReference", GetImpl(), QorOMRecorder::Label(iReference));
    if (!IsSymbolReference(iReference)) return E_INVALIDARG;
    if (Holds(iReference)) return S_FALSE;
    // The reference keeps its container and father; only a weak entry is added here.
    m_references.emplace_back(iReference->GetImpl());
    return S_OK;
  }

 private:
  QorBaseUnknown_var NewReference() {
    if (QorVynSymbolTestSwitches::CreateSymbolReference.ShouldFail()) return QorBaseUnknown_var();
    QorFeatObject* manager = QorFeatObject::Of(GetImpl());
    QorBaseUnknown_var container = manager ? manager->GetContainer() : QorBaseUnknown_var();
    if (!container) return QorBaseUnknown_var();
    QorOsmSUHandler handler("VynSymbolReference", QorUnicodeString(), kCatalog);
    QorISpecObject_var made;
    if (FAILED(handler.Instanciate(made, container, QorUnicodeString()))) return QorBaseUnknown_var();
    QorFeatObject::Of(made)->SetFather(manager);
    // Needed beside the father, because Holds and the listing look at this vector and not at the
    // container.
    m_references.emplace_back(made->GetImpl());
    return QorBaseUnknown_var(made);
  }
  bool Holds(QorBaseUnknown* iReference) const {
    for (const QorBaseUnknown_WR& reference : m_references) {
      QorBaseUnknown_var alive = reference.Get();
      if (alive && alive->GetImpl() == iReference->GetImpl()) return true;
    }
    return false;
  }
  std::vector<QorBaseUnknown_WR> m_references;
  QorBaseUnknown_WR m_default;
};
// A data extension, because the two members belong to one manager feature and must last between
// calls.
QOR_IMPLEMENT_CLASS(QorCoreSymbolRefManagerExt, TypeOfClass_DataExtension, QorIVynSymbolReferenceSet,
                    "VynSymbolRefManager")
QOR_PLATFORM_REGISTER_BOA(QorIVynSymbolReferenceSet, QorCoreSymbolRefManagerExt)
