// The update status of a representation (background view representation, view stream, 3D shape):
// the status text the PLM client core keeps, as 0 (must be rebuilt), 1 (up to date) or 2 (not
// applicable, and whenever it cannot be read).
#pragma once

#include "frame/QorVynExport.h"

#include "QorIOmbMasterSDUpdateStatus.h"

class ExportedByVynModeler QorEVynLSVOmbMasterSDUpdateStatus : public QorIOmbMasterSDUpdateStatus {
  QOR_DECLARE_CLASS(QorEVynLSVOmbMasterSDUpdateStatus)
 public:
  QorEVynLSVOmbMasterSDUpdateStatus();
  ~QorEVynLSVOmbMasterSDUpdateStatus() override;

  /// The value is set to 2 first and stays 2 on every failure.
  HRESULT GetUpdateStatus(int& oValue) override;
  /// 2 when the status cannot be read.
  int GetUpdateStatusValue() override;
};
