// The modeler's answer to where the symbol-reference manager lives: the symbol-reference container
// of the representation extended, made when the representation has none.
#pragma once

#include "frame/QorVynExport.h"

#include "annotations/QorVynSymbolReferenceSetAdapter.h"

class ExportedByVynModeler QorVynSymbolReferenceSetVynModelerAdapter : public QorVynSymbolReferenceSetAdapter {
  QOR_DECLARE_CLASS(QorVynSymbolReferenceSetVynModelerAdapter)
 public:
  ~QorVynSymbolReferenceSetVynModelerAdapter() override;

  /// The representation's symbol-reference container (made when missing); null, after a failed
  /// check, when it cannot be had.
  QorIContainer_var GetVynSymbolReferenceContainer() override;

 protected:
  QorVynSymbolReferenceSetVynModelerAdapter();
};
