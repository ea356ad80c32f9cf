// The drafting standard of an instance: that of the reference it instantiates.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIRyxElementWithStandard.h"

class ExportedByVynModeler QorVynInstanceExtIRyxElementWithStandard : public QorIRyxElementWithStandard {
  QOR_DECLARE_CLASS(QorVynInstanceExtIRyxElementWithStandard)
 public:
  /// The reference's answer, result code included; E_UNEXPECTED for an output that is null or holds
  /// a standard already (left as it is), or an instance without a reference that has a standard.
  HRESULT GetStandard(QorIRyxStandard** oStandard) override;
};
