// The documents of the core's feature containers, answered through the linkable-object protocol.
#include "QorCoreContainerDocuments.h"

#include "QorDocument.h"
#include "QorFeatObject.h"
#include "QorLinkableObjectAdapter.h"
#include "QorLinkableServicesForCInstance.h"
#include "QorOMRecorder.h"

QorFailureSwitch QorCoreContainerDocuments::GetDocument("QorILinkableObject::GetDocument (core containers)");

/// The container's linkable object: keeps the container's document (the document does not know the
/// container, so no cycle).
class QorCoreContainerLinkableExt : public QorLinkableObjectAdapter {
  QOR_DECLARE_CLASS(QorCoreContainerLinkableExt)
 public:
  QorBaseUnknown* GetNamingContext(const char* iContextName) override {
    return QorLinkableServicesForCInstance::GetNamingContext(GetImpl(), iContextName);
  }
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, unsigned char& oGiven) override {
    QorLinkableServicesForCInstance::GetIdentifier(GetImpl(), oIdentifier, oGiven);
  }
  QorDocument* GetDocument() override {
    // The switch is asked before anything is made, so a forced failure leaves m_document untouched
    // and a later request can still create the document.
    if (QorCoreContainerDocuments::GetDocument.ShouldFail()) return nullptr;
    // Made on the first successful request only; later requests skip this line and answer the same
    // document. Its name is the container's label plus ".Document", so a container labelled "C"
    // gets "C.Document".
    if (!m_document) m_document = QorDocument::Create((QorOMRecorder::Label(GetImpl()) + ".Document").c_str());
    return QorDocument::Of(m_document);
  }
  _SEQUENCE_octet GetLastModificationId() override {
    return QorLinkableServicesForCInstance::GetLastModificationId(GetImpl());
  }
  _SEQUENCE_octet GetLocatorType() override { return QorLinkableServicesForCInstance::GetLocatorType(GetImpl()); }
  _SEQUENCE_octet GetAdditionalInfos() override {
    return QorLinkableServicesForCInstance::GetAdditionalInfos(GetImpl());
  }

  // Null until GetDocument fills it and again after DropDocument, so null means "make one at the
  // next request".
  QorBaseUnknown_var m_document;
};
QOR_IMPLEMENT_CLASS(QorCoreContainerLinkableExt, TypeOfClass_DataExtension, QorLinkableObjectAdapter, "QorVynFeatCont")
QOR_PLATFORM_REGISTER_WITHHOLDABLE_BOA(QorILinkableObject, QorCoreContainerLinkableExt)

namespace {
// Finds the extension that holds the document, for both static methods. It gives null for anything
// that is not a container, and for a container whose linkable protocol is withheld or answered by
// another class.
QorCoreContainerLinkableExt* LinkableOf(QorBaseUnknown* iContainer) {
  QorFeatObject* box = QorFeatObject::Of(iContainer);
  if (!box || !box->IsContainer()) return nullptr;
  QorILinkableObject_var linkable(iContainer);
  // This comparison is what makes the cast below valid: a different implementation of
  // QorILinkableObject has no m_document to reach.
  if (!linkable || linkable->GetMetaObject() != QorCoreContainerLinkableExt::MetaObject()) return nullptr;
  // The local handle ends here while the raw pointer goes on, so callers depend on iContainer
  // staying alive while they use it.
  return static_cast<QorCoreContainerLinkableExt*>(linkable.Get());
}
}  // namespace

QorBaseUnknown_var QorCoreContainerDocuments::DocumentOf(QorBaseUnknown* iContainer) {
  QorCoreContainerLinkableExt* linkable = LinkableOf(iContainer);
  // Reads the field rather than calling GetDocument, so that looking never creates a document and
  // never consults the failure switch.
  return linkable ? linkable->m_document : QorBaseUnknown_var();
}

HRESULT QorCoreContainerDocuments::DropDocument(QorBaseUnknown* iContainer) {
  QorCoreContainerLinkableExt* linkable = LinkableOf(iContainer);
  if (!linkable) return E_INVALIDARG;
  // Also S_OK when no document was made yet.
  linkable->m_document = nullptr;
  return S_OK;
}
