// Documents attached to the modeler's references and instances: the platform's adapter keeps them;
// the modeler lets documents be attached and detached.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIPLMDocumentedReference.h"

class ExportedByVynModeler QorEVynDocumentedReference : public QorPLMDocumentedReferenceAdapter {
  QOR_DECLARE_CLASS(QorEVynDocumentedReference)
 public:
  QorEVynDocumentedReference();
  ~QorEVynDocumentedReference() override;

 protected:
  /// True: documents may be attached.
  unsigned char CanAttachDocuments() override;
  /// True: documents may be detached.
  unsigned char CanDetachDocuments() override;
};
