// Replacement of the layout that PLM instances reference: the platform's adapter does the work, the
// layout names its PLM type.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEVynLayoutPLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynLayoutPLMReplaceReference)
 public:
  QorEVynLayoutPLMReplaceReference();
  ~QorEVynLayoutPLMReplaceReference() override;

  /// The PLM type name of the record VYNLayout; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
