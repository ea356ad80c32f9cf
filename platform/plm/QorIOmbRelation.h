// A PLM relation as the client core's relation browsing hands it out: a named link from one object
// to a component.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIOmbRelation_OPS(X)                                                                        \
  /** position 1: the relation's name ("VYNIsAPresentationOf", "Default", ...). Failure switch:       \
      QorOmbRelationTestSwitches::GetRelationName (E_FAIL, the name unchanged). */                    \
  X(HRESULT, GetRelationName, (QorUnicodeString & oName), (oName))                                    \
  /** position 2: the object at the other end, the one the relation comes from; S_FALSE and null once \
      it is gone. Failure switch: QorOmbRelationTestSwitches::GetOtherEnd (E_FAIL, null). */          \
  X(HRESULT, GetOtherEnd, (QorBaseUnknown_var & oObject), (oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIOmbRelation, QorBaseUnknown, QorIOmbRelation_OPS)
