// Copy of a feature into a view through the cut-and-paste protocol of feature containers.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMHandle.h"

class ExportedByVynModeler QorVynCPPToolbox {
 public:
  QorVynCPPToolbox() = delete;
  /// Extracts the object from its container and pastes it into the container of the view's core
  /// view feature. S_OK when the paste gave more copies than the list held, the list then holding
  /// the paste's result; E_UNEXPECTED otherwise, the caller's list left as it was.
  static HRESULT CopyObjectInview(QorBaseUnknown_var iObject, const QorBaseUnknown_var& iView,
                                  QorListValQorBaseUnknown_var& ioCopies);
};
