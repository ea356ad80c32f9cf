// Services of the client core on representation references: the status that records whether a
// representation was last updated (1) or invalidated (0).
#pragma once

#include "QorOMTypes.h"

class QorBaseUnknown;

class QOR_OM_EXPORT QorPLMClientCoreRepRefServices {
 public:
  /// Records the status of a representation reference of the session (kept as its PLM attribute
  /// "RepRefStatus"): S_OK; E_INVALIDARG for an object that is no PLM component.
  static HRESULT SetRepRefStatus(QorBaseUnknown* iRepReference, int iStatus);
  /// The status recorded last: S_OK with it; S_FALSE and -1 when none was ever recorded;
  /// E_INVALIDARG (and -1) for an object that is no PLM component.
  static HRESULT GetRepRefStatus(QorBaseUnknown* iRepReference, int& oStatus);
};
