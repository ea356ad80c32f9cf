#include "QorPLMIdentifierServices.h"

QorFailureSwitch QorPLMIdentifierServices::CompareSwitch("QorIAdpPLMIdentificator::Compare");

HRESULT QorPLMIdentifierServices::Compare(QorIAdpPLMIdentificator* iIdentifier, QorBaseUnknown* iOther,
                                          unsigned char& ioSame) {
  QorIAdpPLMIdentificator_var other(iOther);
  if (!iIdentifier || !other) return E_INVALIDARG;
  if (CompareSwitch.ShouldFail()) return E_FAIL;
  QorUnicodeString mine, theirs;
  if (FAILED(iIdentifier->GetIdentifierText(mine)) || FAILED(other->GetIdentifierText(theirs))) return E_INVALIDARG;
  ioSame = mine == theirs ? 1 : 0;
  return ioSame ? S_OK : S_FALSE;
}
