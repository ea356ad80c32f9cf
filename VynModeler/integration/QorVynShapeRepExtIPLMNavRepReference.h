// The PLM navigation's view of shape representations: they have no representation instance.
#pragma once

#include "frame/QorVynExport.h"

#include "integration/QorVynExtIPLMNavRepReferenceAdapter.h"

class ExportedByVynModeler QorVynShapeRepExtIPLMNavRepReference : public QorVynExtIPLMNavRepReferenceAdapter {
  QOR_DECLARE_CLASS(QorVynShapeRepExtIPLMNavRepReference)
 public:
  QorVynShapeRepExtIPLMNavRepReference();
  ~QorVynShapeRepExtIPLMNavRepReference() override;

  HRESULT ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) override;
  /// 1 for this kind of representation.
  int IsShapeRepresentation() override;
};
