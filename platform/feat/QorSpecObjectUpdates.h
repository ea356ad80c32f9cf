// The feature modeler's update of features: whether a feature is up to date, its recomputation,
// and attributes added to one feature.
//
// Every operation is recorded in the event stream with kind "update" and the feature's label:
// "SetUpToDate(<feature>, 0)", "Update(<feature>)", "AddAttribute(<feature>, <name>)".
#pragma once

#include "QorFailureSwitch.h"
#include "QorISpecAttrKey.h"
#include "QorOMHandle.h"
#include "QorTCKind.h"
#include "QorUnicodeString.h"

class QOR_OM_EXPORT QorSpecObjectUpdates {
 public:
  /// Marks a feature up to date (non-zero) or not up to date (0). S_OK; E_INVALIDARG for an object
  /// that is no feature; E_FAIL, unchanged, while SetUpToDateSwitch is set.
  static HRESULT SetUpToDate(QorBaseUnknown* iFeature, int iUpToDate);
  /// 1 when the feature is up to date (a new feature is), 0 when not or for an object that is no
  /// feature.
  static int IsUpToDate(QorBaseUnknown* iFeature);
  /// Recomputes a feature that is not up to date: its own update behaviour runs (its `QorIBuild`,
  /// when its type answers one), then it is up to date; a failing behaviour's result is answered
  /// and the feature stays not up to date. A feature that is up to date has nothing to recompute
  /// (S_OK). The context is not used by this modeler. E_INVALIDARG for an object that is no
  /// feature; E_FAIL, nothing run, while UpdateSwitch is set.
  static HRESULT Update(QorBaseUnknown* iFeature, const QorBaseUnknown_var& iContext);
  /// Adds an attribute to one feature: tk_boolean, tk_long, tk_double and tk_string give a boolean,
  /// integer, double and text attribute. Answers the key of the attribute (that of the existing one
  /// when the feature has it with that kind already); null for another kind, an object that is no
  /// feature, an attribute the feature has with another kind, or while AddAttributeSwitch is set.
  /// The quality is not used by this modeler.
  static QorISpecAttrKey_var AddAttribute(QorBaseUnknown* iFeature, const QorUnicodeString& iName, TCKind iKind,
                                          int iQuality);

  static QorFailureSwitch SetUpToDateSwitch;
  static QorFailureSwitch UpdateSwitch;
  static QorFailureSwitch AddAttributeSwitch;
};
