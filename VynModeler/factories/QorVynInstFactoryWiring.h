// The wiring of a new sheet instance or supplemental-geometry instance to its reference and father.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

class ExportedByVynModeler QorVynInstFactoryWiring {
 public:
  /// Asks the instance's PLM navigation for the reference it instantiates, then for its father;
  /// connects the visualisation events (instance, reference) then (father, instance) and sends the
  /// add-child modification to the father. E_UNEXPECTED after a check, with nothing connected, when
  /// the instance has no navigation or either navigation step fails.
  static HRESULT WireToReferenceAndFather(QorBaseUnknown* iInstance);
};
