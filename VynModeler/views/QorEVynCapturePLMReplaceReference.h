// Replacement of the capture that PLM instances reference: the platform's adapter does the work, the capture names its
// PLM type.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEVynCapturePLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynCapturePLMReplaceReference)
 public:
  QorEVynCapturePLMReplaceReference();
  ~QorEVynCapturePLMReplaceReference() override;

  /// The PLM type name of the record VYNCapture; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
