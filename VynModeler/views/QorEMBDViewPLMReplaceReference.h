// Replacement of the MBD view that PLM instances reference: the platform's adapter does the work; an MBD view is of the
// PLM type of views.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEMBDViewPLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEMBDViewPLMReplaceReference)
 public:
  QorEMBDViewPLMReplaceReference();
  ~QorEMBDViewPLMReplaceReference() override;

  /// The PLM type name of the record VYNView; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
