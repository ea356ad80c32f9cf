// The symbol references of shape representations, kept by their symbol-reference manager.
#pragma once

#include "frame/QorVynExport.h"

#include "annotations/QorVynSymbolReferenceSetVynModelerAdapter.h"

class ExportedByVynModeler QorExtIVynSymbolReferenceSet : public QorVynSymbolReferenceSetVynModelerAdapter {
  QOR_DECLARE_CLASS(QorExtIVynSymbolReferenceSet)
 public:
  QorExtIVynSymbolReferenceSet();
  ~QorExtIVynSymbolReferenceSet() override;
};
