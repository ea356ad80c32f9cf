#include "annotations/QorVynSymbolReferenceSetAdapter.h"

#include "frame/QorVynCheck.h"
#include "frame/QorVynNames.h"

#include "QorOsmQualifiedStartup.h"
#include "QorOsmSUHandler.h"
#include "QorZebModelerProtectedServices.h"

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorVynSymbolReferenceSetAdapter, TypeOfClass_DataExtension, QorIVynSymbolReferenceSet,
                                 "QorNull")

QorVynSymbolReferenceSetAdapter::QorVynSymbolReferenceSetAdapter() = default;
QorVynSymbolReferenceSetAdapter::~QorVynSymbolReferenceSetAdapter() = default;

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::GetVynSymbolRefManager(bool* oAmbiguous) {
  if (oAmbiguous) *oAmbiguous = false;
  QorIContainer_var container = GetVynSymbolReferenceContainer();
  if (VYN_NULL(container, "NULL handler")) return QorBaseUnknown_var();
  QorListValQorBaseUnknown_var managers;
  HRESULT hr = QorZebModelerProtectedServices::ListFeatContComponents(container, QorIVynSymbolReferenceSet::ClassName(),
                                                                      managers);
  if (VYN_FAILED_HR(hr, "")) return QorBaseUnknown_var();
  if (managers.Size() == 0) return QorBaseUnknown_var();
  if (VYN_FALSE(managers.Size() == 1, "")) {
    if (oAmbiguous) *oAmbiguous = true;
    return QorBaseUnknown_var();
  }
  return managers[1];
}

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::CreateVynSymbolRefManager() {
  if (VYN_FALSE(!GetVynSymbolRefManager(), "")) return QorBaseUnknown_var();
  QorIContainer_var container = GetVynSymbolReferenceContainer();
  if (VYN_NULL(container, "NULL handler")) return QorBaseUnknown_var();
  // The manager's startup is named by its qualified identifier, passed on as it stands.
  QorUnicodeString startup, catalog;
  QorOsmQualifiedStartup::Split(VynName_SymbolRefManager, startup, catalog);
  QorOsmSUHandler handler(startup, QorUnicodeString(), catalog);
  QorISpecObject_var manager;
  HRESULT hr = handler.Instanciate(manager, QorBaseUnknown_var(container), QorUnicodeString());
  if (VYN_FAILED_HR(hr, "")) return QorBaseUnknown_var();
  if (VYN_NULL(manager, "")) return QorBaseUnknown_var();
  return QorBaseUnknown_var(manager);
}

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::FindOrCreateManager() {
  bool ambiguous = false;
  if (QorBaseUnknown_var manager = GetVynSymbolRefManager(&ambiguous)) return manager;
  // Beside several managers a new one would never be found again: nothing is made.
  if (ambiguous) return QorBaseUnknown_var();
  return CreateVynSymbolRefManager();
}

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::CreateVynSymbolReference() {
  QorBaseUnknown_var manager = FindOrCreateManager();
  if (VYN_NULL(manager, "NULL handler")) return QorBaseUnknown_var();
  QorIVynSymbolReferenceSet_var set(manager);
  if (VYN_NULL(set, "NULL handler")) return QorBaseUnknown_var();
  return set->CreateVynSymbolReference();
}

HRESULT QorVynSymbolReferenceSetAdapter::ListVynSymbolReferences(QorListValQorBaseUnknown_var& ioReferences) {
  QorIVynSymbolReferenceSet_var set(GetVynSymbolRefManager());
  if (!set) return S_OK;
  return set->ListVynSymbolReferences(ioReferences);
}

HRESULT QorVynSymbolReferenceSetAdapter::SetAsDefaultSymbolReference(QorBaseUnknown* iReference) {
  if (VYN_NULL(iReference, "")) return E_UNEXPECTED;
  QorBaseUnknown_var manager = GetVynSymbolRefManager();
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  QorIVynSymbolReferenceSet_var set(manager);
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  return set->SetAsDefaultSymbolReference(iReference);
}

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::GetDefaultSymbolReference() {
  QorIVynSymbolReferenceSet_var set(GetVynSymbolRefManager());
  if (!set) return QorBaseUnknown_var();
  return set->GetDefaultSymbolReference();
}

QorBaseUnknown_var QorVynSymbolReferenceSetAdapter::CreateVynSymbolReferenceFromExisting(QorBaseUnknown* iReference) {
  QorBaseUnknown_var manager = FindOrCreateManager();
  if (VYN_NULL(manager, "NULL handler")) return QorBaseUnknown_var();
  QorIVynSymbolReferenceSet_var set(manager);
  if (VYN_NULL(set, "NULL handler")) return QorBaseUnknown_var();
  return set->CreateVynSymbolReferenceFromExisting(iReference);
}

HRESULT QorVynSymbolReferenceSetAdapter::AddSymbolReference(QorBaseUnknown* iReference) {
  QorBaseUnknown_var manager = FindOrCreateManager();
  if (VYN_NULL(manager, "NULL handler")) return E_UNEXPECTED;
  QorIVynSymbolReferenceSet_var set(manager);
  if (VYN_NULL(set, "NULL handler")) return E_UNEXPECTED;
  return set->AddSymbolReference(iReference);
}
