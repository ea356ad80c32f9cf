// The platform's adapter bases: PLM navigation, documented references, replace reference.
#include "PLMIReplaceReference.h"
#include "QorIPLMDocumentedReference.h"
#include "QorPLMComponent.h"
#include "QorPLMNavAdapters.h"

// ---- navigation ---------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMNavEntityAdapter, TypeOfClass_StatelessExtension, QorIPLMNavEntity, "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMNavInstanceAdapter, TypeOfClass_StatelessExtension, QorIPLMNavInstance,
                                 "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMNavReferenceAdapter, TypeOfClass_StatelessExtension, QorIPLMNavReference,
                                 "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMNavRepInstanceAdapter, TypeOfClass_StatelessExtension, QorIPLMNavRepInstance,
                                 "QorNull")
QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMNavRepReferenceAdapter, TypeOfClass_StatelessExtension, QorIPLMNavRepReference,
                                 "QorNull")

QorPLMNavEntityAdapter::QorPLMNavEntityAdapter() = default;
QorPLMNavEntityAdapter::~QorPLMNavEntityAdapter() = default;
// Answers the late type of the object that GetImpl gives, not the adapter's own class name.
HRESULT QorPLMNavEntityAdapter::GetPLMType(QorUnicodeString& oType) {
  oType = QorOMRuntime::LateTypeOf(GetImpl());
  return S_OK;
}

QorPLMNavInstanceAdapter::QorPLMNavInstanceAdapter() = default;
QorPLMNavInstanceAdapter::~QorPLMNavInstanceAdapter() = default;
QorPLMNavReferenceAdapter::QorPLMNavReferenceAdapter() = default;
QorPLMNavReferenceAdapter::~QorPLMNavReferenceAdapter() = default;

QorPLMNavRepInstanceAdapter::QorPLMNavRepInstanceAdapter() = default;
QorPLMNavRepInstanceAdapter::~QorPLMNavRepInstanceAdapter() = default;
// Empties the caller's list and answers success, so no occurrence is reported. The list holds
// plain pointers, and each non-null entry is released first: a caller that passes a filled list
// must own one reference per entry.
HRESULT QorPLMNavRepInstanceAdapter::ListRelatedRepOccurrences(QorListPtrQorIPLMNavEntity& oOccurrences) {
  for (QorIPLMNavEntity* entity : oOccurrences)
    if (entity) entity->Release();
  oOccurrences.RemoveAll();
  return S_OK;
}

QorPLMNavRepReferenceAdapter::QorPLMNavRepReferenceAdapter() = default;
QorPLMNavRepReferenceAdapter::~QorPLMNavRepReferenceAdapter() = default;

// ---- documented references ------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(QorPLMDocumentedReferenceAdapter, TypeOfClass_StatelessExtension,
                                 QorIPLMDocumentedReference, "QorNull")

QorPLMDocumentedReferenceAdapter::QorPLMDocumentedReferenceAdapter() = default;
QorPLMDocumentedReferenceAdapter::~QorPLMDocumentedReferenceAdapter() = default;

// While this answers 0, Attach stops with E_FAIL once its arguments have passed, and the document
// list stays as it is.
unsigned char QorPLMDocumentedReferenceAdapter::CanAttachDocuments() { return 0; }
// Read by both Detach and RunCheckDetach, so the check and the operation agree.
unsigned char QorPLMDocumentedReferenceAdapter::CanDetachDocuments() { return 0; }
// Both references and representation references count. Another kind, or an object without a
// component behind it, gives 0.
unsigned char QorPLMDocumentedReferenceAdapter::IsReference() {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  return c && (c->Kind() == QorPLMKind::Reference || c->Kind() == QorPLMKind::RepReference) ? 1 : 0;
}

// All AddDocument variants and AddDocumentPC end here. The arguments are checked before the
// permission, so a null document gives E_INVALIDARG even where attaching is refused, and
// oIdentifier is written only on success.
HRESULT QorPLMDocumentedReferenceAdapter::Attach(QorBaseUnknown* iDocument, QorUnicodeString* oIdentifier) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c || !iDocument) return E_INVALIDARG;
  if (!CanAttachDocuments()) return E_FAIL;
  // Reduced to the implementation object, so that a document handed in through different
  // interfaces is compared and stored as the same pointer.
  QorBaseUnknown_var document(iDocument->GetImpl());
  // Attaching a document twice keeps one entry and still answers S_OK.
  if (!c->Documents().Locate(document)) c->Documents().Append(document);
  // The identifier is optional. A document that is no component is attached all the same and gets
  // an empty identifier.
  if (oIdentifier) {
    QorPLMComponent* d = QorPLMComponent::Of(document);
    *oIdentifier = d ? QorUnicodeString(d->Identifier()) : QorUnicodeString();
  }
  return S_OK;
}

// Answers S_FALSE when the document wasn't attached. That is a success code, so a FAILED test
// doesn't tell it from a real removal.
HRESULT QorPLMDocumentedReferenceAdapter::Detach(QorBaseUnknown* iDocument) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c || !iDocument) return E_INVALIDARG;
  if (!CanDetachDocuments()) return E_FAIL;
  // Uses GetImpl as Attach does; with another interface pointer the stored entry might not be
  // found.
  return c->Documents().RemoveValue(QorBaseUnknown_var(iDocument->GetImpl())) ? S_OK : S_FALSE;
}

// Without a component the answer is E_UNEXPECTED and the output keeps the caller's value, so the
// result must be tested first. The two getters below follow the same rule.
HRESULT QorPLMDocumentedReferenceAdapter::HasDocuments(int& oHasDocuments) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c) return E_UNEXPECTED;
  oHasDocuments = c->Documents().Size() > 0 ? 1 : 0;
  return S_OK;
}
HRESULT QorPLMDocumentedReferenceAdapter::GetAttachedDocuments(QorListValQorBaseUnknown_var& oDocuments) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c) return E_UNEXPECTED;
  // Assigns the whole list, so whatever the caller's list held before is replaced, not extended.
  oDocuments = c->Documents();
  return S_OK;
}
HRESULT QorPLMDocumentedReferenceAdapter::GetAttachedDocumentsSize(int& oSize) {
  QorPLMComponent* c = QorPLMComponent::Of(GetImpl());
  if (!c) return E_UNEXPECTED;
  oSize = c->Documents().Size();
  return S_OK;
}
// The environment is ignored; the identifier comes from Attach and stays untouched when that
// fails.
HRESULT QorPLMDocumentedReferenceAdapter::AddDocument(QorBaseUnknown* iLinkable, QorUnicodeString& oPLMIdentifier,
                                                      QorPLMDocumentEnvironment*) {
  return Attach(iLinkable, &oPLMIdentifier);
}
HRESULT QorPLMDocumentedReferenceAdapter::AddDocument(QorBaseUnknown* iLinkable, QorPLMDocumentEnvironment*) {
  return Attach(iLinkable, nullptr);
}
HRESULT QorPLMDocumentedReferenceAdapter::AddDocumentPC(QorBaseUnknown* iPLMComponent, QorPLMDocumentEnvironment*) {
  return Attach(iPLMComponent, nullptr);
}
// The list of texts is ignored: the document alone decides what is removed, as in the overloads
// below.
HRESULT QorPLMDocumentedReferenceAdapter::RemoveDocument(QorBaseUnknown* iPLMComponent,
                                                         const QorListVal<QorUnicodeString>&) {
  return Detach(iPLMComponent);
}
HRESULT QorPLMDocumentedReferenceAdapter::RemoveDocument(QorBaseUnknown* iLinkable, const QorUnicodeString&) {
  return Detach(iLinkable);
}
HRESULT QorPLMDocumentedReferenceAdapter::RemoveDocument(QorBaseUnknown* iLinkable) { return Detach(iLinkable); }
// Answers S_OK even when detaching is refused; the refusal is in oCanDetach.
HRESULT QorPLMDocumentedReferenceAdapter::RunCheckDetach(int& oCanDetach) {
  oCanDetach = CanDetachDocuments() ? 1 : 0;
  return S_OK;
}
HRESULT QorPLMDocumentedReferenceAdapter::HasDocumentOnServer(int& oOnServer) {
  oOnServer = 0;
  return S_OK;
}

// ---- replace reference ----------------------------------------------------------------------

QOR_IMPLEMENT_CLASS_NULL_CREATOR(PLMReplaceReferenceAdapter, TypeOfClass_StatelessExtension, PLMIReplaceReference,
                                 "QorNull")

PLMReplaceReferenceAdapter::PLMReplaceReferenceAdapter() = default;
PLMReplaceReferenceAdapter::~PLMReplaceReferenceAdapter() = default;

int PLMReplaceReferenceAdapter::CanReplace(QorBaseUnknown*) { return 1; }

// Every check comes before the one call that changes anything, so a refused replacement leaves
// both components as they were.
HRESULT PLMReplaceReferenceAdapter::ReplaceReference(QorBaseUnknown* iInstance, QorBaseUnknown* iNewReference) {
  QorPLMComponent* instance = QorPLMComponent::Of(iInstance);
  QorPLMComponent* newReference = QorPLMComponent::Of(iNewReference);
  if (!instance || !newReference) return E_INVALIDARG;
  QorUnicodeString typeName;
  // The type name serves as a condition only: an object whose type can't be named can't have its
  // instances replaced.
  if (FAILED(GetPLMTypeName(typeName)) || typeName.IsEmpty()) return E_FAIL;
  if (!CanReplace(instance)) return E_FAIL;
  newReference->AddInstance(instance);
  return S_OK;
}

// Moves every instance of the object behind this adapter by calling the two-argument form for
// each. With no instances it answers S_OK without looking at iNewReference, even a null one.
HRESULT PLMReplaceReferenceAdapter::ReplaceReference(QorBaseUnknown* iNewReference) {
  QorPLMComponent* self = QorPLMComponent::Of(GetImpl());
  if (!self) return E_UNEXPECTED;
  QorListValQorBaseUnknown_var instances;
  // Collected into a local list first, so the loop doesn't walk the component's own links while
  // AddInstance changes them.
  self->ListInstances(instances);
  for (const QorBaseUnknown_var& instance : instances) {
    HRESULT hr = ReplaceReference(instance, iNewReference);
    // Stops at the first failure without undoing earlier steps: if the second of three instances
    // fails, the first stays moved and the third is not tried.
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT PLMReplaceReferenceAdapter::GetModelerKey(QorUnicodeString& oKey) {
  oKey = "VYNModeler03";
  return S_OK;
}
HRESULT PLMReplaceReferenceAdapter::GetPLMTypeName(QorUnicodeString& oTypeName) {
  oTypeName = QorOMRuntime::LateTypeOf(GetImpl());
  return S_OK;
}
// A null object is answered as not equivalent, with S_OK; the null test also keeps it from
// reaching IsEqual.
HRESULT PLMReplaceReferenceAdapter::GetEquivalence(QorBaseUnknown* iOther, int& oEquivalent) {
  oEquivalent = iOther && IsEqual(iOther) ? 1 : 0;
  return S_OK;
}
// This hook and the two final ones succeed without doing anything, and neither form of
// ReplaceReference above calls them.
HRESULT PLMReplaceReferenceAdapter::DoPreOperation(QorBaseUnknown*) { return S_OK; }
HRESULT PLMReplaceReferenceAdapter::FinalOperation(QorBaseUnknown*) { return S_OK; }
HRESULT PLMReplaceReferenceAdapter::FinalOperation(const QorListValQorBaseUnknown_var&) { return S_OK; }
