// The drafting standard of view streams and background view representations: that of the reference
// that aggregates their only instance.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxElementWithStandard.h"

class ExportedByVynModeler QorVynStreamExtIRyxElementWithStandard : public QorIRyxElementWithStandard {
  QOR_DECLARE_CLASS(QorVynStreamExtIRyxElementWithStandard)
 public:
  /// S_OK with the reference's standard (any success of the reference); E_UNEXPECTED when the output
  /// is null or holds a standard already, the representation has not exactly one instance, or the
  /// reference gives no standard.
  HRESULT GetStandard(QorIRyxStandard** oStandard) override;
};
