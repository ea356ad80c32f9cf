// The applicative container of an MBD view or a supplemental geometry: its feature container.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynApplicativeContAccess.h"

class ExportedByVynModeler QorEMBDViewVynApplicativeContAccess : public QorIVynApplicativeContAccess {
  QOR_DECLARE_CLASS(QorEMBDViewVynApplicativeContAccess)
 public:
  QorEMBDViewVynApplicativeContAccess();
  ~QorEMBDViewVynApplicativeContAccess() override;

  /// Null (after a check) when the object gives no access to its feature container.
  QorIContainer_var GetApplicativeContainer() override;
};
