// Replacement of the supplemental geometry that PLM instances reference: the platform's adapter does the work, the
// geometry names its PLM type.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEVynSupplementalGeometryPLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynSupplementalGeometryPLMReplaceReference)
 public:
  QorEVynSupplementalGeometryPLMReplaceReference();
  ~QorEVynSupplementalGeometryPLMReplaceReference() override;

  /// The PLM type name of the record VYNSupplementalGeometry; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
