// A knowledge instance: an object as the knowledge language sees it (a proxy of an object to be made,
// or the knowledge side of an existing component).
//
// The platform's interface has nineteen operations; the stand-in declares its first four, in their
// slot order. Operations further down the list are added after these when a caller needs them.
#pragma once

#include "QorIType.h"

#define QorIInstance_OPS(X)                                            \
  X(QorUnicodeString, GetLogicalName, (), ())                          \
  X(HRESULT, SetLogicalName, (const QorUnicodeString& iName), (iName)) \
  X(int, IsPublic, (), ())                                             \
  X(QorIType_var, Type, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIInstance, QorBaseUnknown, QorIInstance_OPS)
