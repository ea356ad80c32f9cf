// The PLM navigation's view of the modeler's stream representations: exactly one representation instance each.
#pragma once

#include "frame/QorVynExport.h"

#include "integration/QorVynExtIPLMNavRepReferenceAdapter.h"

class ExportedByVynModeler QorVynRepReferenceExtIPLMNavRepReference : public QorVynExtIPLMNavRepReferenceAdapter {
  QOR_DECLARE_CLASS(QorVynRepReferenceExtIPLMNavRepReference)
 public:
  QorVynRepReferenceExtIPLMNavRepReference();
  ~QorVynRepReferenceExtIPLMNavRepReference() override;

  HRESULT ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) override;
  /// 0 for this kind of representation.
  int IsShapeRepresentation() override;
};
