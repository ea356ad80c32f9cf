// A PLM identifier object of the adaptor layer.
#pragma once

#include "QorIAdpPLMType.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAdpPLMIdentificator_OPS(X)                                                                           \
  /** position 1: compares with another identifier: S_OK and ioSame 1 when both name the same PLM object,        \
      S_FALSE and ioSame 0 when not; E_INVALIDARG when the other is none (QorPLMIdentifierServices::Compare). */ \
  X(HRESULT, CompareIdentifier, (QorBaseUnknown * iOther, unsigned char& ioSame), (iOther, ioSame))              \
  /** the identifier's text ("PLMID-<n>"). */                                                                    \
  X(HRESULT, GetIdentifierText, (QorUnicodeString & oText), (oText))                                             \
  /** 1 when the other identifier names the same PLM object. */                                                  \
  X(int, IsSameAs, (QorBaseUnknown * iOther), (iOther))                                                          \
  /** the type object of the identified PLM object (a new one at each call): S_OK; E_FAIL with none for an       \
      identifier made from a text alone, or under QorPLMTestSwitches::GetIdentifierType. */                      \
  X(HRESULT, GetType, (QorIAdpPLMType_var & oType), (oType))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAdpPLMIdentificator, QorBaseUnknown, QorIAdpPLMIdentificator_OPS)

/// Makes the identifier object of a PLM identifier text (a new component each time). It knows no type.
QOR_OM_EXPORT QorIAdpPLMIdentificator_var QorPLMMakeIdentificator(const QorUnicodeString& iText);
/// Makes the identifier object of a PLM component of a session (a new component each time), which
/// knows the component's type; null for an object that is no PLM component.
QOR_OM_EXPORT QorIAdpPLMIdentificator_var QorPLMMakeIdentificatorOf(QorBaseUnknown* iComponent);
