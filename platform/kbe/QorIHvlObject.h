// The knowledge object side of a model object: the object as the knowledge language names it.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIHvlObject_OPS(X)                                               \
  /** position 1: the object's name as the knowledge language shows it. */ \
  X(QorUnicodeString, GetName, (), ())                                     \
  /** position 2: renames the object. */                                   \
  X(HRESULT, SetName, (const QorUnicodeString& iName), (iName))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIHvlObject, QorBaseUnknown, QorIHvlObject_OPS)
