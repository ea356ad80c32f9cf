// An application key: a named value of an object that the drawing shows (in title blocks and
// texts), described by a QorAttributeInfos and evaluated on the object through which it is shown.
#pragma once

#include "QorAttributeInfos.h"
#include "QorOMClassKit.h"

class QorPathElement;

#define QorIZebAppKey_OPS(X)                                                                     \
  /** position 1: fills the description (type, names, flags, text) with the key's. */            \
  X(HRESULT, GetDescription, (QorAttributeInfos & ioInfos), (ioInfos))                           \
  /** position 2: appends to the path the objects through which the key is shown, root first. */ \
  X(HRESULT, GetPath, (QorPathElement & ioPath), (ioPath))                                       \
  /** position 3: the objects through which the key is shown (set by the drawing). */            \
  X(HRESULT, SetPath, (const QorPathElement& iPath), (iPath))                                    \
  /** position 4: the key's name. */                                                             \
  X(HRESULT, GetName, (QorUnicodeString & oName), (oName))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebAppKey, QorBaseUnknown, QorIZebAppKey_OPS)

/// A key an application made for its own objects (through QorZebAppKeyFactory::CreateAppSpecialKey).
#define QorIZebAppSpecialKey_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebAppSpecialKey, QorIZebAppKey, QorIZebAppSpecialKey_OPS)
