// The symbol references of shape representations, kept by their symbol-reference manager.
#pragma once

#include "QorVynExport.h"

#include "QorVynSymbolReferenceSetVynModelerAdapter.h"

class ExportedByVynModeler QorExtIVynSymbolReferenceSet : public QorVynSymbolReferenceSetVynModelerAdapter {
  QOR_DECLARE_CLASS(QorExtIVynSymbolReferenceSet)
 public:
  QorExtIVynSymbolReferenceSet();
  ~QorExtIVynSymbolReferenceSet() override;
};
