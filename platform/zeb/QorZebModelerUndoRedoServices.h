// The modeler's undo service.
#pragma once

#include "QorOMTypes.h"

#include <string>

class QorBaseUnknown;

class QOR_OM_EXPORT QorZebModelerUndoRedoServices {
 public:
  /// Tells the undo service that a component changed. Recorded (kind "undo") as
  /// "DispatchZebModificationEvent(<label>)"; E_INVALIDARG for null. The callers do not look at the
  /// result.
  static HRESULT DispatchZebModificationEvent(QorBaseUnknown* iComponent);
};
