// The visualisation stream generated for a shape-symbol representation when it is authored.
#pragma once

#include "QorVynExport.h"

#include "QorIVynStreamAuthoringVisuToGenerate.h"

class ExportedByVynModeler QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate
    : public QorIVynStreamAuthoringVisuToGenerate {
  QOR_DECLARE_CLASS(QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate)
 public:
  QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate();
  ~QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate() override;

  /// Always "ksr".
  QorUnicodeString GetVisuToGenerate() override;
};
