// The frame editor the user works in: the one current editor of the process, or none.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorFrmEditor {
 public:
  /// The current editor (a component answering the editor's interfaces), or null.
  static QorBaseUnknown_var GetCurrentEditor();
  /// Makes a component the current editor (null: none); for the hosts and tests that play the frame.
  static void SetCurrentEditor(const QorBaseUnknown_var& iEditor);
};
