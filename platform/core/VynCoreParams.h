// Parameters of the core library.
#pragma once

#include "QorPLMTypes.h"

class QOR_OM_EXPORT VynCoreParams {
 public:
  /// The description that selects the view's feature container among a stream's containers.
  static const VynFeatContInfo VIEW_FEATCONT;
};
