// The application keys of an object: their knowledge type, their list and their values. The
// platform's adapters give the first three operations; an application supplies the last two.
#pragma once

#include "QorIType.h"
#include "QorIValue.h"
#include "QorIZebAppKey.h"

#include <vector>

#define QorIZebAppKeys_OPS(X)                                                                         \
  /** position 1: the knowledge type of the keys. */                                                  \
  X(HRESULT, GetType, (QorIType_var & oType), (oType))                                                \
  /** position 2: every key of the object. */                                                         \
  X(HRESULT, GetListOfKey, (std::vector<QorIZebAppKey_var> & oKeys), (oKeys))                         \
  /** position 3: the value of a key of the object. */                                                \
  X(HRESULT, GetValue, (const QorIZebAppKey_var& iKey, QorIValue_var& oValue), (iKey, oValue))        \
  /** position 4: the value of one of the application's own keys. */                                  \
  X(HRESULT, ComputeKeyValue, (const QorIZebAppKey_var& iKey, QorIValue_var& oValue), (iKey, oValue)) \
  /** position 5: appends the application's own keys. */                                              \
  X(HRESULT, CreateKeys, (std::vector<QorIZebAppKey_var> & ioKeys), (ioKeys))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebAppKeys, QorBaseUnknown, QorIZebAppKeys_OPS)
