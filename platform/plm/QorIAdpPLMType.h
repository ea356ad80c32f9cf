// The type of a PLM object, as its identifier of the adaptor layer gives it.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIAdpPLMType_OPS(X)                                                                                  \
  /** position 1: the type's three names: the late type the session keeps the object with ("PCCMemVYNView"),   \
      the PLM type name (the late type without its "PCCMem" prefix: "VYNView") and the kind of PLM entity      \
      ("Reference", "Instance", "RepReference", "RepInstance", "Connection"). S_OK; E_FAIL with the three      \
      emptied under QorPLMTestSwitches::GetTypeNames. */                                                       \
  X(HRESULT, GetNames, (QorUnicodeString & oLateType, QorUnicodeString & oTypeName, QorUnicodeString & oKind), \
    (oLateType, oTypeName, oKind))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIAdpPLMType, QorBaseUnknown, QorIAdpPLMType_OPS)
