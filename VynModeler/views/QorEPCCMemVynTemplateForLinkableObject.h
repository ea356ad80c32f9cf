// The linkable-object protocol of 2D templates: the template names itself through the platform's
// services for components, and its document is the holder of its layer and filter definitions.
#pragma once

#include "frame/QorVynExport.h"

#include "QorLinkableObjectAdapter.h"

class ExportedByVynModeler QorEPCCMemVynTemplateForLinkableObject : public QorLinkableObjectAdapter {
  QOR_DECLARE_CLASS(QorEPCCMemVynTemplateForLinkableObject)
 public:
  QorEPCCMemVynTemplateForLinkableObject();
  ~QorEPCCMemVynTemplateForLinkableObject() override;

  QorBaseUnknown* GetNamingContext(const char* iContextName) override;
  void GetIdentifier(_SEQUENCE_octet& oIdentifier, unsigned char& oGiven) override;
  /// The template's layers-and-filters definition when it is a document (lent), else null; no check.
  QorDocument* GetDocument() override;
  _SEQUENCE_octet GetLastModificationId() override;
  _SEQUENCE_octet GetLocatorType() override;
  _SEQUENCE_octet GetAdditionalInfos() override;
};
