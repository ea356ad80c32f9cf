// The visualisation stream generated for a shape-symbol representation when it is authored.
#pragma once

#include "frame/QorVynExport.h"

#include "interfaces/QorIVynStreamAuthoringVisuToGenerate.h"

class ExportedByVynModeler QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate
    : public QorIVynStreamAuthoringVisuToGenerate {
  QOR_DECLARE_CLASS(QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate)
 public:
  QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate();
  ~QorEVynShapeSymbolRefStreamAuthoringVisuToGenerate() override;

  /// Always "ksr".
  QorUnicodeString GetVisuToGenerate() override;
};
