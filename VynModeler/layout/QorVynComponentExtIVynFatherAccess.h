// The reference view and the father of a capture instance or MBD view instance.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynFatherAccess.h"

class ExportedByVynModeler QorVynComponentExtIVynFatherAccess : public QorIVynFatherAccess {
  QOR_DECLARE_CLASS(QorVynComponentExtIVynFatherAccess)
 public:
  QorVynComponentExtIVynFatherAccess();
  ~QorVynComponentExtIVynFatherAccess() override;

  /// The instantiated reference as a view; null, without a check, when it is no view.
  QorIVynView_var GetReferenceView() override;
  /// The object that aggregates the instance; null (after a check) when none.
  QorBaseUnknown_var GetFather() override;
};
