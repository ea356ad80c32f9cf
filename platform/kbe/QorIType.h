// A knowledge type: what the knowledge language knows an object as ("VYNCapture", "MBDView", ...).
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

// position 1 of the interface: the type's name.
#define QorIType_OPS(X) X(QorUnicodeString, Name, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIType, QorBaseUnknown, QorIType_OPS)
