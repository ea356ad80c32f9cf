// A view instance's view (the reference it instantiates) and sheet (its father).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynViewInstance.h"

class ExportedByVynModeler QorVynViewInstExtIVynViewInstance : public QorIVynViewInstance {
  QOR_DECLARE_CLASS(QorVynViewInstExtIVynViewInstance)
 public:
  QorVynViewInstExtIVynViewInstance();
  ~QorVynViewInstExtIVynViewInstance() override;

  /// Null when the instance has no reference or its reference is no view (no check then).
  QorIVynView_var GetView() override;
  /// Null (after a check) when the father is missing or no sheet.
  QorIVynSheet_var GetSheet() override;
};
