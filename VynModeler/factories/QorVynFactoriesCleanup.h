// Takes what a failed build made out of the document again, so that a failed build leaves the
// document as it was.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

class ExportedByVynModeler QorVynFactoriesCleanup {
 public:
  /// Deletes a new reference from its PLM session with the representations it aggregates (their
  /// representation instances and references: its stream, its 3D shape).
  static void RemoveBuiltReference(QorBaseUnknown* iReference);
  /// Deletes a new instance from its PLM session after taking it out of its father's core container.
  static void RemoveBuiltInstance(QorBaseUnknown* iInstance);
};
