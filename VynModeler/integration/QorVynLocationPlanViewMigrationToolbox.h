// Migration of a view stored as a general view into a location-plan view: the location-plan view
// keeps its PLM identity and takes a clone of the general view's core view feature with its 3D
// matrix.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMHandle.h"

class ExportedByVynModeler QorVynLocationPlanViewMigrationToolbox {
 public:
  QorVynLocationPlanViewMigrationToolbox() = delete;
  /// S_OK, or E_UNEXPECTED after a check. The target's old core view feature is deleted only once
  /// the clone exists, so a refused clone leaves the target as it was.
  static HRESULT MigrateToNewLocationPlanView(const QorBaseUnknown_var& iSourceView,
                                              const QorBaseUnknown_var& iLocationPlanView);
};
