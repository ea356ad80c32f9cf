// Services of the client core on PLM identifier objects.
#pragma once

#include "QorFailureSwitch.h"
#include "QorIAdpPLMIdentificator.h"

class QOR_OM_EXPORT QorPLMIdentifierServices {
 public:
  /// Compares two identifiers: S_OK with ioSame 1 when they name the same PLM object, S_FALSE with
  /// ioSame 0 when they name different ones; E_INVALIDARG (ioSame untouched) when either is missing or
  /// cannot give its text. Failure switch: CompareSwitch (E_FAIL).
  static HRESULT Compare(QorIAdpPLMIdentificator* iIdentifier, QorBaseUnknown* iOther, unsigned char& ioSame);
  static QorFailureSwitch CompareSwitch;
};
