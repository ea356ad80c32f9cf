// Failure switches of the feature modeler's attribute access and links (see QorFailureSwitch). Each
// makes the operation it is named after fail with E_FAIL, nothing written, unless said otherwise.
#pragma once

#include "QorFailureSwitch.h"

class QOR_OM_EXPORT QorFeatTestSwitches {
 public:
  /// QorISpecAttrAccess::SetDouble, SetInteger, SetBoolean and SetString.
  static QorFailureSwitch SetValue;
  /// QorISpecAttrAccess::SetSpecObject.
  static QorFailureSwitch SetSpecObject;
  /// QorISpecAttrAccess::RemoveSpecObject.
  static QorFailureSwitch RemoveSpecObject;
  /// QorISpecAttrAccess::RemoveFromList and ClearList.
  static QorFailureSwitch RemoveFromList;
  /// QorISpecAttrAccess::Unset.
  static QorFailureSwitch Unset;
  /// QorISpecAttrAccess::SetExternalObject.
  static QorFailureSwitch SetExternalObject;
  /// QorISpecAttrAccess::GetExternalObject.
  static QorFailureSwitch GetExternalObject;
  /// QorISpecAttrAccess::UnsetExternalObject.
  static QorFailureSwitch UnsetExternalObject;
  /// QorOmbCuteUniversalLink::Create: no link comes out (E_FAIL).
  static QorFailureSwitch CreateUniversalLink;
  /// QorSpecLinkServices::GetVODescriptor: E_FAIL and no descriptor.
  static QorFailureSwitch GetVODescriptor;

  /// QorISpecObjectChildren::ListChildren: E_FAIL and nothing listed.
  static QorFailureSwitch ListChildren;

  /// Resets the switches above.
  static void ResetAll();
};
