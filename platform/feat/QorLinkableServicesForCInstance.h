// Services of the linkable-object protocol for objects that are components of the object modeler
// (PLM components, features): what an adapter calls with its component to name and locate it.
#pragma once

#include "QorILinkableObject.h"

class QOR_OM_EXPORT QorLinkableServicesForCInstance {
 public:
  /// The naming context in which the component's identifier is resolved: the component itself
  /// (lent); null for a null component or a null or empty context name.
  static QorBaseUnknown* GetNamingContext(QorBaseUnknown* iComponent, const char* iContextName);
  /// The component's identifier: its PLM identifier for a PLM component, else its recorder label;
  /// oGiven 1, or an empty identifier and 0 for a null component.
  static void GetIdentifier(QorBaseUnknown* iComponent, _SEQUENCE_octet& oIdentifier, unsigned char& oGiven);
  /// "M:<identifier>" for a component, empty for null.
  static _SEQUENCE_octet GetLastModificationId(QorBaseUnknown* iComponent);
  /// "CInstance" for a component, empty for null.
  static _SEQUENCE_octet GetLocatorType(QorBaseUnknown* iComponent);
  /// The component's late type, empty for null.
  static _SEQUENCE_octet GetAdditionalInfos(QorBaseUnknown* iComponent);
};
