// Replacement of the sheet that PLM instances reference: the platform's adapter does the work, the
// sheet names its PLM type.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEVynSheetPLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynSheetPLMReplaceReference)
 public:
  QorEVynSheetPLMReplaceReference();
  ~QorEVynSheetPLMReplaceReference() override;

  /// The PLM type name of the record VYNSheet; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
