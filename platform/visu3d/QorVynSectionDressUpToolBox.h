// Lookups of the section dress-up feature of a capture.
#pragma once

#include "QorOMHandle.h"

class QOR_OM_EXPORT QorVynSectionDressUpToolBox {
 public:
  /// The section dress-up feature of the capture (its section's dress-up feature); null when none.
  static QorBaseUnknown_var RetrieveSectionDressUpFeature(const QorBaseUnknown_var& iCapture);
};
