// The platform's PLM navigation: any entity. The modeler's objects answer it through the library.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIPLMNavEntity_OPS(X)                                                         \
  /** position 1: the entity's PLM core type. */                                        \
  X(HRESULT, GetCoreType, (int& oCoreType), (oCoreType))                                \
  /** position 2: hands two navigation arguments to the entity's client-core object. */ \
  X(HRESULT, SetNavigationContext, (void* iFirst, void* iSecond), (iFirst, iSecond))    \
  /** position 3: the entity's PLM type name (answered by QorPLMNavEntityAdapter). */   \
  X(HRESULT, GetPLMType, (QorUnicodeString & oType), (oType))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavEntity, QorBaseUnknown, QorIPLMNavEntity_OPS)

/// A list of navigation entities. Every entry a callee puts in holds a reference for the caller, who
/// releases each entry; the list itself releases nothing.
class QorListPtrQorIPLMNavEntity : public QorListPtr<QorIPLMNavEntity> {};
