// Annotation style sets of the 3D annotation services, and their aggregation by the core view
// features of the modeler ("QorVynCoreViewFeature", "QorVynCoreCaptureFeature",
// "QorVynCoreMBDViewFeature" answer QorIAnnStyleAggregate).
//
// A feature aggregates at most one style set, held by a counted handle (a style set refers to
// nothing, so no cycle forms). `GetStyleSet` answers S_OK with the set, S_FALSE and null when the
// feature aggregates none, E_FAIL and null while `GetStyleSetSwitch` is set.
#pragma once

#include "QorFailureSwitch.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorAnnStyleSets {
 public:
  QorAnnStyleSets() = delete;

  /// A new style set with a name (a component of its own; the handle holds the only reference).
  static QorBaseUnknown_var MakeStyleSet(const QorUnicodeString& iName);
  /// The name of a style set made by MakeStyleSet; empty for anything else.
  static QorUnicodeString NameOf(QorBaseUnknown* iStyleSet);

  /// QorIAnnStyleAggregate::GetStyleSet of a core view feature.
  static QorFailureSwitch GetStyleSetSwitch;
};
