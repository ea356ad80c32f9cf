// The PLM navigation's view of 3D shapes: exactly one representation instance each.
#pragma once

#include "frame/QorVynExport.h"

#include "integration/QorVynExtIPLMNavRepReferenceAdapter.h"

class ExportedByVynModeler QorVyn3DShapeExtIPLMNavRepReference : public QorVynExtIPLMNavRepReferenceAdapter {
  QOR_DECLARE_CLASS(QorVyn3DShapeExtIPLMNavRepReference)
 public:
  QorVyn3DShapeExtIPLMNavRepReference();
  ~QorVyn3DShapeExtIPLMNavRepReference() override;

  HRESULT ListRepInstances(QorListPtrQorIPLMNavRepInstance& oInstances) override;
  /// 0 for this kind of representation.
  int IsShapeRepresentation() override;
};
