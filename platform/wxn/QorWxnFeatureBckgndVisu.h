// The 2D background settings of a view's root feature, as the 2D-layout library answers them on the
// core view features ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature", "QorVynCoreMBDViewFeature"):
// colour, visibility, pickability and display mode, kept per feature.
#pragma once

#include "QorOMClassKit.h"

#include <string>

class QOR_OM_EXPORT QorWxnFeatureBckgndVisu {
 public:
  /// Failure flag of one operation, named as in QorIWxnBckgndVisuGet/Set ("SetBackgroundDisplayMode"):
  /// while set, the operation answers E_FAIL and writes or changes nothing. Reset by ResetAll.
  static void SetFailOperation(const std::string& iOperation, bool iFail);
  static void ResetAll();
};
