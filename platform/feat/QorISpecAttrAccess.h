// Typed access to the attributes of a feature, by attribute key.
//
// Positions count from 1; index 0 is the single value of an attribute, and writing index 0 to a
// list attribute appends. A key comes from `GetAttrKey` of a feature that has the attribute (its
// type declares it, see QorFeatAttributes.h); the other operations find the attribute by the key's
// name. A key of an attribute the feature does not have is refused (E_INVALIDARG, or the empty
// answer of a getter). Failure switches: QorFeatTestSwitches.
#pragma once

#include "QorISpecAttrKey.h"
#include "QorISpecObject.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorISpecAttrAccess_OPS(X)                                                                                   \
  /** position 1: the key of the attribute of that name; null when the feature has no such attribute. */            \
  X(QorISpecAttrKey_var, GetAttrKey, (const QorUnicodeString& iName), (iName))                                      \
  /** position 2: 1 when the feature has the attribute of the key. */                                               \
  X(int, HasAttribute, (const QorISpecAttrKey_var& iKey), (iKey))                                                   \
  /** position 3: 1 when the attribute holds a value (a list: at least one element). */                             \
  X(int, IsValuated, (const QorISpecAttrKey_var& iKey), (iKey))                                                     \
  /** position 4: clears every value of the attribute. */                                                           \
  X(HRESULT, Unset, (const QorISpecAttrKey_var& iKey), (iKey))                                                      \
  /** positions 5-9: the value at an index; 0, false, empty or null when there is none. */                          \
  X(double, GetDouble, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))                               \
  X(int, GetInteger, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))                                 \
  X(int, GetBoolean, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))                                 \
  X(QorUnicodeString, GetString, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))                     \
  /** The feature held at the index, with a reference for the caller; null when none. */                            \
  X(QorISpecObject_var, GetSpecObject, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))               \
  /** positions 10-14: writes the value at the index (0: the single value, or append to a list). */                 \
  X(HRESULT, SetDouble, (const QorISpecAttrKey_var& iKey, double iValue, int iIndex), (iKey, iValue, iIndex))       \
  X(HRESULT, SetInteger, (const QorISpecAttrKey_var& iKey, int iValue, int iIndex), (iKey, iValue, iIndex))         \
  X(HRESULT, SetBoolean, (const QorISpecAttrKey_var& iKey, int iValue, int iIndex), (iKey, iValue, iIndex))         \
  X(HRESULT, SetString, (const QorISpecAttrKey_var& iKey, const QorUnicodeString& iValue, int iIndex),              \
    (iKey, iValue, iIndex))                                                                                         \
  /** A feature value (a null value clears the index); the last flag is not used by this modeler. */                \
  X(HRESULT, SetSpecObject,                                                                                         \
    (const QorISpecAttrKey_var& iKey, const QorISpecObject_var& iValue, int iIndex, int iFlag),                     \
    (iKey, iValue, iIndex, iFlag))                                                                                  \
  /** position 15: the features of the attribute in order (the flag is not used). */                                \
  X(QorListValQorBaseUnknown_var, GetSpecObjectList, (const QorISpecAttrKey_var& iKey, int iFlag), (iKey, iFlag))   \
  /** position 16: the number of values. */                                                                         \
  X(int, GetListSize, (const QorISpecAttrKey_var& iKey), (iKey))                                                    \
  /** position 17: removes the value at a position (1..size). */                                                    \
  X(HRESULT, RemoveFromList, (const QorISpecAttrKey_var& iKey, int iPosition), (iKey, iPosition))                   \
  /** position 18: removes every value. */                                                                          \
  X(HRESULT, ClearList, (const QorISpecAttrKey_var& iKey), (iKey))                                                  \
  /** position 19: removes a given feature from the attribute; S_FALSE when it does not hold it. */                 \
  X(HRESULT, RemoveSpecObject, (const QorISpecAttrKey_var& iKey, const QorISpecObject_var& iValue), (iKey, iValue)) \
  /** position 20: stores a universal link (QorOmbCuteUniversalLink) at the index; the flag is unused. */           \
  X(HRESULT, SetExternalObject, (const QorISpecAttrKey_var& iKey, QorBaseUnknown* iLink, int iIndex, int iFlag),    \
    (iKey, iLink, iIndex, iFlag))                                                                                   \
  /** position 21: the object a stored link designates; E_FAIL when it is not loaded, S_FALSE and null              \
      when no link is stored. */                                                                                    \
  X(HRESULT, GetExternalObject, (const QorISpecAttrKey_var& iKey, QorBaseUnknown_var& oObject, int iIndex),         \
    (iKey, oObject, iIndex))                                                                                        \
  /** position 22: drops the link at the index (0: every link); S_OK also when none was stored. */                  \
  X(HRESULT, UnsetExternalObject, (const QorISpecAttrKey_var& iKey, int iIndex), (iKey, iIndex))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorISpecAttrAccess, QorBaseUnknown, QorISpecAttrAccess_OPS)
