// The linkable-object protocol: its identifier, the platform's adapter, the services for components
// and documents.
#include "QorDocument.h"
#include "QorILinkableObject.h"
#include "QorLinkableObjectAdapter.h"
#include "QorLinkableServicesForCInstance.h"

#include "QorOMRecorder.h"
#include "QorPLMComponent.h"

#include <atomic>

QOR_DEFINE_INTERFACE(QorILinkableObject, QorBaseUnknown, QOR_OM_LIBRARY_NAME,
                     {0x8A4B0001u, 0x4256, 0x4B52, {0x91, 0x2E, 0x04, 0x00, 0x00, 0x00, 0x00, 0x01}})
QOR_PLATFORM_REGISTER_INTERFACE(QorILinkableObject)

// ---- documents ---------------------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorDocument, TypeOfClass_Implementation, QorBaseUnknown, "QorNull")

QorDocument::QorDocument() = default;
QorDocument::~QorDocument() = default;

QorBaseUnknown_var QorDocument::Create(const char* iName) {
  static std::atomic<int> s_rank{0};
  auto* document = static_cast<QorDocument*>(CreateItself());
  if (!document) return QorBaseUnknown_var();
  document->m_name = QorUnicodeString(iName);
  QorBaseUnknown_var handle(static_cast<QorBaseUnknown*>(document));
  document->Release();
  QorOMRecorder::SetLabel(handle, "Document." + std::to_string(++s_rank));
  return handle;
}

QorDocument* QorDocument::Of(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  QorBaseUnknown* impl = iObject->GetImpl();
  if (!impl || !impl->IsAKindOf(ClassName())) return nullptr;
  return static_cast<QorDocument*>(impl);
}

// ---- the platform's adapter --------------------------------------------------------------------

QOR_IMPLEMENT_CLASS(QorLinkableObjectAdapter, TypeOfClass_DataExtension, QorILinkableObject, "QorNull")

QorLinkableObjectAdapter::QorLinkableObjectAdapter() = default;
QorLinkableObjectAdapter::~QorLinkableObjectAdapter() = default;

HRESULT QorLinkableObjectAdapter::GetName(QorUnicodeString& oName) {
  oName = QorUnicodeString(QorOMRecorder::Label(GetImpl()));
  return S_OK;
}
HRESULT QorLinkableObjectAdapter::GetName_B(QorUnicodeString& oName) { return GetName(oName); }
HRESULT QorLinkableObjectAdapter::AddInverseLink(QorBaseUnknown*) { return E_NOTIMPL; }
HRESULT QorLinkableObjectAdapter::RemoveInverseLink(QorBaseUnknown*) { return E_NOTIMPL; }
HRESULT QorLinkableObjectAdapter::GetInverseLinks(QorListValQorBaseUnknown_var&) { return S_OK; }
QorBaseUnknown_var QorLinkableObjectAdapter::GetSymbolicLink() { return QorBaseUnknown_var(); }
QorBaseUnknown* QorLinkableObjectAdapter::GetNamingContext(const char*) { return nullptr; }
void QorLinkableObjectAdapter::GetIdentifier(_SEQUENCE_octet& oIdentifier, unsigned char& oGiven) {
  oIdentifier = _SEQUENCE_octet();
  oGiven = 0;
}
QorDocument* QorLinkableObjectAdapter::GetDocument() { return nullptr; }
_SEQUENCE_octet QorLinkableObjectAdapter::GetLastModificationId() { return _SEQUENCE_octet(); }
_SEQUENCE_octet QorLinkableObjectAdapter::GetLocatorType() { return _SEQUENCE_octet(); }
_SEQUENCE_octet QorLinkableObjectAdapter::GetAdditionalInfos() { return _SEQUENCE_octet(); }
HRESULT QorLinkableObjectAdapter::ListSupportedAreasIdentifier(QorListVal<QorUnicodeString>&) { return S_OK; }
int QorLinkableObjectAdapter::IsAFilledArea(const QorUnicodeString&) { return 0; }
HRESULT QorLinkableObjectAdapter::FillArea(const QorUnicodeString&) { return E_NOTIMPL; }
HRESULT QorLinkableObjectAdapter::GetStoredName(QorUnicodeString& oName) { return GetName(oName); }
HRESULT QorLinkableObjectAdapter::ExternalBindPointedObjects() { return S_OK; }

// ---- services for components -------------------------------------------------------------------

namespace {
std::string IdentifierOf(QorBaseUnknown* iComponent) {
  if (QorPLMComponent* plm = QorPLMComponent::Of(iComponent)) return plm->Identifier();
  return QorOMRecorder::Label(iComponent);
}
}  // namespace

QorBaseUnknown* QorLinkableServicesForCInstance::GetNamingContext(QorBaseUnknown* iComponent,
                                                                  const char* iContextName) {
  if (!iComponent || !iContextName || !*iContextName) return nullptr;
  return iComponent->GetImpl();
}

void QorLinkableServicesForCInstance::GetIdentifier(QorBaseUnknown* iComponent, _SEQUENCE_octet& oIdentifier,
                                                    unsigned char& oGiven) {
  if (!iComponent) {
    oIdentifier = _SEQUENCE_octet();
    oGiven = 0;
    return;
  }
  oIdentifier = _SEQUENCE_octet(IdentifierOf(iComponent));
  oGiven = 1;
}

_SEQUENCE_octet QorLinkableServicesForCInstance::GetLastModificationId(QorBaseUnknown* iComponent) {
  return iComponent ? _SEQUENCE_octet("M:" + IdentifierOf(iComponent)) : _SEQUENCE_octet();
}

_SEQUENCE_octet QorLinkableServicesForCInstance::GetLocatorType(QorBaseUnknown* iComponent) {
  return iComponent ? _SEQUENCE_octet("CInstance") : _SEQUENCE_octet();
}

_SEQUENCE_octet QorLinkableServicesForCInstance::GetAdditionalInfos(QorBaseUnknown* iComponent) {
  return iComponent ? _SEQUENCE_octet(QorOMRuntime::LateTypeOf(iComponent)) : _SEQUENCE_octet();
}
