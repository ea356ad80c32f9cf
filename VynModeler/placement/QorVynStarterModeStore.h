// The store of the 3D background modes of a view or capture: boolean attributes of the object's
// applicative starter feature, added to the starter at their first write.
#pragma once

#include "QorISpecAttrAccess.h"
#include "QorUnicodeString.h"

class QorVynStarterModeStore {
 public:
  /// How a kind of context treats a missing starter.
  struct Rules {
    /// A missing attribute access is a check (views), or silent with the default read (captures).
    bool accessRequired;
  };

  /// The cached access, else the attribute access of the object's starter (kept in ioCache);
  /// null when there is none (a check for a view whose starter has no attribute access).
  static QorISpecAttrAccess_var Access(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache, const Rules& iRules);
  /// The default, replaced by the stored value when the attribute holds one. Without access: a check
  /// and E_UNEXPECTED (out untouched) for views, the default and S_OK for captures.
  static HRESULT Read(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache, const Rules& iRules, const char* iName,
                      unsigned char iDefault, unsigned char& oValue);
  /// Writes the boolean, adding the attribute first when the starter lacks it; E_UNEXPECTED after a check.
  static HRESULT Store(QorBaseUnknown* iObject, QorISpecAttrAccess_var& ioCache, const Rules& iRules, const char* iName,
                       unsigned char iValue);
};
