// Documents attached to a PLM reference, and the platform's adapter that keeps them.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QorPLMDocumentEnvironment;

#define QorIPLMDocumentedReference_OPS(X)                                                                        \
  X(HRESULT, HasDocuments, (int& oHasDocuments), (oHasDocuments))                                                \
  X(HRESULT, GetAttachedDocuments, (QorListValQorBaseUnknown_var & oDocuments), (oDocuments))                    \
  X(HRESULT, GetAttachedDocumentsSize, (int& oSize), (oSize))                                                    \
  X(HRESULT, AddDocument,                                                                                        \
    (QorBaseUnknown * iLinkable, QorUnicodeString & oPLMIdentifier, QorPLMDocumentEnvironment * iEnvironment),   \
    (iLinkable, oPLMIdentifier, iEnvironment))                                                                   \
  X(HRESULT, AddDocument, (QorBaseUnknown * iLinkable, QorPLMDocumentEnvironment * iEnvironment),                \
    (iLinkable, iEnvironment))                                                                                   \
  X(HRESULT, AddDocumentPC, (QorBaseUnknown * iPLMComponent, QorPLMDocumentEnvironment * iEnvironment),          \
    (iPLMComponent, iEnvironment))                                                                               \
  X(HRESULT, RemoveDocument, (QorBaseUnknown * iPLMComponent, const QorListVal<QorUnicodeString>& iIdentifiers), \
    (iPLMComponent, iIdentifiers))                                                                               \
  X(HRESULT, RemoveDocument, (QorBaseUnknown * iLinkable, const QorUnicodeString& iIdentifier),                  \
    (iLinkable, iIdentifier))                                                                                    \
  X(HRESULT, RemoveDocument, (QorBaseUnknown * iLinkable), (iLinkable))                                          \
  X(HRESULT, RunCheckDetach, (int& oCanDetach), (oCanDetach))                                                    \
  X(HRESULT, HasDocumentOnServer, (int& oOnServer), (oOnServer))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMDocumentedReference, QorBaseUnknown, QorIPLMDocumentedReference_OPS)

/// The platform's documented-reference adapter. Documents are kept on the extended PLM component
/// (`QorPLMComponent::Documents`), once each. Adding asks the protected hook `CanAttachDocuments`
/// first and refuses with E_FAIL when it answers false; removing asks `CanDetachDocuments` likewise
/// (both answer false in the adapter: a deriving class opens them). `IsReference` answers 1 for a
/// PLM reference.
class QOR_OM_EXPORT QorPLMDocumentedReferenceAdapter : public QorIPLMDocumentedReference {
  QOR_DECLARE_CLASS(QorPLMDocumentedReferenceAdapter)
 public:
  QorPLMDocumentedReferenceAdapter();
  ~QorPLMDocumentedReferenceAdapter() override;

  HRESULT HasDocuments(int& oHasDocuments) override;
  HRESULT GetAttachedDocuments(QorListValQorBaseUnknown_var& oDocuments) override;
  HRESULT GetAttachedDocumentsSize(int& oSize) override;
  HRESULT AddDocument(QorBaseUnknown* iLinkable, QorUnicodeString& oPLMIdentifier,
                      QorPLMDocumentEnvironment* iEnvironment) override;
  HRESULT AddDocument(QorBaseUnknown* iLinkable, QorPLMDocumentEnvironment* iEnvironment) override;
  HRESULT AddDocumentPC(QorBaseUnknown* iPLMComponent, QorPLMDocumentEnvironment* iEnvironment) override;
  HRESULT RemoveDocument(QorBaseUnknown* iPLMComponent, const QorListVal<QorUnicodeString>& iIdentifiers) override;
  HRESULT RemoveDocument(QorBaseUnknown* iLinkable, const QorUnicodeString& iIdentifier) override;
  HRESULT RemoveDocument(QorBaseUnknown* iLinkable) override;
  HRESULT RunCheckDetach(int& oCanDetach) override;
  HRESULT HasDocumentOnServer(int& oOnServer) override;

 protected:
  /// First hook: may documents be attached (one-byte boolean)?
  virtual unsigned char CanAttachDocuments();
  /// Second hook: may documents be detached?
  virtual unsigned char CanDetachDocuments();

 public:
  /// 1 when the extended component is a PLM reference.
  virtual unsigned char IsReference();

 private:
  HRESULT Attach(QorBaseUnknown* iDocument, QorUnicodeString* oIdentifier);
  HRESULT Detach(QorBaseUnknown* iDocument);
};
