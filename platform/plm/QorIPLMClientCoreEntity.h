// The client core's view of a PLM entity.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIPLMClientCoreEntity_OPS(X)                                                          \
  /** position 1: the entity's PLM identifier as text. */                                       \
  X(HRESULT, GetPLMIdentifier, (QorUnicodeString & oIdentifier), (oIdentifier))                 \
  /** position 2: the entity's PLM type, its late type. */                                      \
  X(HRESULT, GetPLMTypeName, (QorUnicodeString & oType), (oType))                               \
  /** position 3: 1 when the entity is loaded in the session. */                                \
  X(int, IsInSession, (), ())                                                                   \
  /** position 4: takes two navigation arguments, kept as they are (QorPLMComponent::           \
      LastNavigationFirst/Second). Failure switch: QorPLMTestSwitches::SetNavigationContext. */ \
  X(HRESULT, SetNavigationContext, (void* iFirst, void* iSecond), (iFirst, iSecond))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreEntity, QorBaseUnknown, QorIPLMClientCoreEntity_OPS)
