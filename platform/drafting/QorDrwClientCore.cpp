// The client core's reference, transaction and components cleaner, over the PLM session.
#include "QorDraftingInternal.h"
#include "QorDrwStandardRep.h"
#include "QorDrwTestSwitches.h"
#include "QorIPLMClientCoreReference.h"
#include "QorIPLMClientCoreTransaction.h"
#include "QorOMRecorder.h"
#include "QorPLMClientCoreChildren.h"
#include "QorPLMSession.h"
#include "QorVynCorePLMComponentsCleaner.h"

// The numbers 20 and 21 must stay distinct from those of the other drafting interfaces, because
// the identifiers differ only by them.
QOR_DEFINE_INTERFACE(QorIPLMClientCoreReference, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(20))
QOR_DEFINE_INTERFACE(QorIPLMClientCoreTransaction, QorBaseUnknown, "QorDrafting", QOR_DRW_IID(21))
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMClientCoreReference)
QOR_PLATFORM_REGISTER_INTERFACE(QorIPLMClientCoreTransaction)

// ---- reference -----------------------------------------------------------------------------------

class QorDrwReferenceExtIPLMClientCoreReference : public QorIPLMClientCoreReference {
  QOR_DECLARE_CLASS(QorDrwReferenceExtIPLMClientCoreReference)
 public:
  HRESULT ListChildren(QorListPtrQorIPLMClientCoreSpecializedEntity& ioChildren, int iFirstFlag, int iCoreType,
                       int iLastFlag) override {
    return QorPLMClientCoreChildren::ListChildren(GetImpl(), ioChildren, iFirstFlag, iCoreType, iLastFlag);
  }
  HRESULT ReorderChildren(QorListPtrQorIPLMClientCoreSpecializedEntity& iChildren,
                          QorListPtrQorIPLMClientCoreSpecializedEntity& iNewOrder, int iFlag) override {
    return QorPLMClientCoreChildren::ReorderChildren(GetImpl(), iChildren, iNewOrder, iFlag);
  }
  // Makes an instance of a representation under this reference. The arguments are checked before
  // the switches, so an invalid call gives E_INVALIDARG and does not use up an armed failure.
  HRESULT InstantiateRepresentation(QorIPLMClientCoreSpecializedEntity* repReference,
                                    QorBaseUnknown_var& oRepInstance) override {
    oRepInstance = nullptr;
    QorPLMComponent* self = QorPLMComponent::Of(GetImpl());
    QorPLMComponent* rep = QorPLMComponent::Of(repReference);
    if (!self || !rep || rep->Kind() != QorPLMKind::RepReference) return E_INVALIDARG;
    if (QorDrwTestSwitches::InstantiateRepresentation.ShouldFail()) return E_FAIL;
    // Success with a null handle, for testing callers that look only at the result.
    if (QorDrwTestSwitches::InstantiateRepresentationNull.ShouldFail()) return S_OK;
    QorPLMSession* session = self->Session();
    if (!session) return E_UNEXPECTED;
    // Standard representations have their own way of being instantiated. For the others the late
    // type of the instance is derived by adding "Instance", so "PCCMemVYNShapeRep" would give
    // "PCCMemVYNShapeRepInstance".
    if (QorDrwStandardRep::Of(rep)) {
      oRepInstance = QorDrwStandardRep::Instantiate(*session, rep, self);
    } else {
      oRepInstance = session->CreateRepInstance((rep->LateType() + "Instance").c_str(), rep, self);
    }
    return oRepInstance ? S_OK : E_FAIL;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwReferenceExtIPLMClientCoreReference, TypeOfClass_StatelessExtension,
                    QorIPLMClientCoreReference, "PCCMemVYNAnnotationSet", "PCCMemVYNLayout", "PCCMemVYNSheet",
                    "PCCMemVYNView", "PCCMemVYNCapture", "PCCMemMBDView")
QOR_PLATFORM_REGISTER_BOA(QorIPLMClientCoreReference, QorDrwReferenceExtIPLMClientCoreReference)

// ---- transaction ---------------------------------------------------------------------------------

namespace {
// Objects that are not PLM components, or that belong to no session, are passed over silently.
void DeleteFromSession(QorBaseUnknown* object) {
  if (QorPLMComponent* c = QorPLMComponent::Of(object))
    if (QorPLMSession* session = c->Session()) session->Delete(c);
}
}  // namespace

class QorDrwTransaction : public QorIPLMClientCoreTransaction {
  QOR_DECLARE_CLASS(QorDrwTransaction)
 public:
  // The labels are collected and recorded in a first pass, while the entities are still intact,
  // and the deletion follows in a second. Entities A and B give one record, "DeleteEntities(A,
  // B)". An entity that cannot be deleted does not change the S_OK result.
  HRESULT DeleteEntities(QorListPtrQorIPLMClientCoreSpecializedEntity& entities) override {
    if (QorDrwTestSwitches::DeleteEntities.ShouldFail()) return E_FAIL;
    std::string labels;
    for (QorIPLMClientCoreSpecializedEntity* entity : entities) {
      if (!labels.empty()) labels += ", ";
      labels += QorOMRecorder::Label(entity);
    }
    QorOMRecorder::Record("plm", "DeleteEntities(" + labels + ")");
    for (QorIPLMClientCoreSpecializedEntity* entity : entities) DeleteFromSession(entity);
    return S_OK;
  }
};

QOR_IMPLEMENT_CLASS(QorDrwTransaction, TypeOfClass_Implementation, QorIPLMClientCoreTransaction, "QorNull")

namespace {
// The process's one transaction, made at load and kept to the end of the process.
QorIPLMClientCoreTransaction* TheTransaction() {
  // The pointer is never deleted, so the transaction also stays usable while other static objects
  // are being destroyed.
  static QorIPLMClientCoreTransaction* transaction = new QorDrwTransaction;
  return transaction;
}
// Making the transaction at load puts it into the live-object count before a test takes its
// baseline. If it were made on first use, the test that first asks for it would appear to leak an
// object.
[[maybe_unused]] const bool s_transactionMade = (TheTransaction(), true);
}  // namespace

HRESULT QorPLMClientCore::GetCurrent(QorIPLMClientCoreTransaction_var& oTransaction) {
  // Cleared before the switch is tested, so a failure leaves no earlier transaction in the handle.
  oTransaction = nullptr;
  if (QorDrwTestSwitches::GetCurrentTransaction.ShouldFail()) return E_FAIL;
  oTransaction = TheTransaction();
  return S_OK;
}

// ---- cleaner -------------------------------------------------------------------------------------

QorVynCorePLMComponentsCleaner::QorVynCorePLMComponentsCleaner() = default;

// Deletes what is still registered, in the order of registration, unless Deactivate was called.
// Code that builds components can thus leave early and have them removed, and deactivates the
// cleaner once they are to stay.
QorVynCorePLMComponentsCleaner::~QorVynCorePLMComponentsCleaner() {
  if (!m_active) return;
  for (const QorBaseUnknown_WR& held : m_components) {
    // The cleaner holds its components weakly, so one that has gone in the meantime gives null and
    // is skipped. The local handle keeps a living one in existence while it is recorded and
    // deleted.
    QorBaseUnknown_var component = held.Get();
    if (!component) continue;
    QorOMRecorder::Record("plm", "Clean(" + QorOMRecorder::Label(component) + ")");
    DeleteFromSession(component);
  }
}

// Registering does not keep the component alive, because only a weak handle is stored.
HRESULT QorVynCorePLMComponentsCleaner::Register(QorBaseUnknown* component) {
  if (!component) return E_INVALIDARG;
  m_components.emplace_back(component);
  return S_OK;
}
