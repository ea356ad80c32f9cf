// The applicative starter of a view-like object: the feature linked from its core view feature by
// "ApplicativeStarter", made from the startup "VynViewAssocPlanStarter" of "VynModelerCore.feat".
// Shared by the starter factories and the starter access of views and captures.
#pragma once

#include "frame/QorVynExport.h"
#include "frame/QorVynResultCodes.h"

#include "QorOMHandle.h"

class ExportedByVynModeler QorVynAppliStarterToolbox {
 public:
  /// The object held by "ApplicativeStarter" on the object's core view feature (possibly null), and
  /// that feature. A missing feature access or core view feature is a check; a feature without the
  /// attribute gives nothing.
  static QorBaseUnknown_var LookUpStarter(QorBaseUnknown* iObject, QorBaseUnknown_var& oCoreViewFeature);
  /// The object's starter: S_FALSE with the existing one; S_OK with a new one, made and linked;
  /// kStarterOfAnotherKind when the attribute holds a starter of another kind; E_UNEXPECTED after a check. The out
  /// handle is written only on S_OK and S_FALSE; a new starter that cannot be linked is removed.
  static HRESULT CreateAppliStarter(QorBaseUnknown* iObject, QorBaseUnknown_var& oStarter);

  /// What CreateAppliStarter answers when "ApplicativeStarter" holds a starter of another kind.
  static constexpr HRESULT kStarterOfAnotherKind = QorVynResult::kStarterOfAnotherKind;
};
