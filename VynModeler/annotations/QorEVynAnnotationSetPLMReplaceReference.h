// Replacement of the annotation set that PLM instances reference: the platform's adapter does the
// work, the annotation set names its PLM type.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIReplaceReference.h"

class ExportedByVynModeler QorEVynAnnotationSetPLMReplaceReference : public PLMReplaceReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynAnnotationSetPLMReplaceReference)
 public:
  QorEVynAnnotationSetPLMReplaceReference();
  ~QorEVynAnnotationSetPLMReplaceReference() override;

  /// The PLM type name of the record VYNAnnotationSet; always S_OK.
  HRESULT GetPLMTypeName(QorUnicodeString& oTypeName) override;
};
