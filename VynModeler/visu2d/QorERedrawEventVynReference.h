// The redraw channel of references (captures, MBD views, sheets, supplemental geometry): a redraw of
// the reference reaches every instance of it that has a redraw channel.
#pragma once

#include "frame/QorVynExport.h"

#include "QorZebRedraw.h"

class ExportedByVynModeler QorERedrawEventVynReference : public QorRedrawObject {
  QOR_DECLARE_CALL_CONTEXT_CLASS(QorERedrawEventVynReference)
 public:
  /// The platform's redraw of the reference, then the redraw of each instance, first to last
  /// (instances without channel are passed over). Without PLM reference: "NULL handler"; its result
  /// is the platform redraw's.
  HRESULT Redraw() override;
  /// The same with the node visualisations; E_UNEXPECTED without PLM reference, else S_OK.
  HRESULT RedrawNodeVisu() override;
};
