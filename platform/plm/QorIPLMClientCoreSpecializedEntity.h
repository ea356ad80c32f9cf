// The client core's specialised entity: a reference of a product, functional or logical model.
#pragma once

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIPLMClientCoreSpecializedEntity_OPS(X)                                                           \
  /** position 1: the PLM type of the entity (its late type). */                                            \
  X(HRESULT, GetSpecializedType, (QorUnicodeString & oType), (oType))                                       \
  /** position 2: the object that a declared key text leads to (the component itself unless a test          \
      set another, QorPLMComponent::SetLookupTarget), with a reference for the caller; E_FAIL and           \
      null for a text that is no declared key text. Failure switch: QorPLMTestSwitches::LookupByKeyText. */ \
  X(HRESULT, LookupByKeyText, (const QorUnicodeString& iText, QorBaseUnknown*& oObject), (iText, oObject))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreSpecializedEntity, QorBaseUnknown,
                      QorIPLMClientCoreSpecializedEntity_OPS)
