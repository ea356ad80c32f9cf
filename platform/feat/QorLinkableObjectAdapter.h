// The platform's adapter of the linkable-object protocol: derived extensions override what they know
// of their object; every other operation keeps the platform's default.
#pragma once

#include "QorILinkableObject.h"

/// Default behaviour, for an object about which nothing is known: its name is its component's label
/// (stored name alike); no inverse links are kept (adding or removing one answers E_NOTIMPL, the list
/// stays empty); no symbolic link, naming context, identifier (given 0) or document; empty
/// modification id, locator type and infos; no area (filling one answers E_NOTIMPL); binding pointed
/// objects has nothing to do (S_OK).
class QOR_OM_EXPORT QorLinkableObjectAdapter : public QorILinkableObject {
  QOR_DECLARE_CLASS(QorLinkableObjectAdapter)
 public:
  QorLinkableObjectAdapter();
  ~QorLinkableObjectAdapter() override;

  HRESULT GetName(QorUnicodeString& oName) override;
  HRESULT GetName_B(QorUnicodeString& oName) override;
  HRESULT AddInverseLink(QorBaseUnknown* iLink) override;
  HRESULT RemoveInverseLink(QorBaseUnknown* iLink) override;
  HRESULT GetInverseLinks(QorListValQorBaseUnknown_var& ioLinks) override;
  QorBaseUnknown_var GetSymbolicLink() override;
  QorBaseUnknown* GetNamingContext(const char* iContextName) override;
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, unsigned char& oGiven) override;
  QorDocument* GetDocument() override;
  _SEQUENCE_octet GetLastModificationId() override;
  _SEQUENCE_octet GetLocatorType() override;
  _SEQUENCE_octet GetAdditionalInfos() override;
  HRESULT ListSupportedAreasIdentifier(QorListVal<QorUnicodeString>& ioAreas) override;
  int IsAFilledArea(const QorUnicodeString& iArea) override;
  HRESULT FillArea(const QorUnicodeString& iArea) override;
  HRESULT GetStoredName(QorUnicodeString& oName) override;
  HRESULT ExternalBindPointedObjects() override;
};
