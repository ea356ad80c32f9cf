#include "QorZebAttrAccessToolbox.h"

QorISpecAttrKey_var QorZebAttrAccessToolbox::GetKey(const QorISpecAttrAccess_var& iAccess,
                                                    const QorUnicodeString& iName) {
  if (!iAccess) return nullptr;
  return iAccess->GetAttrKey(iName);
}
