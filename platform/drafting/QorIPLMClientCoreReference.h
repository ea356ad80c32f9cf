// The client core's reference: makes representation instances under itself.
#pragma once

#include "QorIPLMClientCoreSpecializedEntity.h"

#define QorIPLMClientCoreReference_OPS(X)                                                              \
  /* the platform's sixth operation: a new instance of the representation reference, aggregated */      \
  /* under this reference (S_OK); E_INVALIDARG for null or an entity that is no representation */      \
  /* reference. Failure switches: QorDrwTestSwitches::InstantiateRepresentation (E_FAIL, nothing */      \
  /* made), ::InstantiateRepresentationNull (S_OK, nothing made). */                                   \
  X(HRESULT, InstantiateRepresentation,                                                                \
    (QorIPLMClientCoreSpecializedEntity * iRepReference, QorBaseUnknown_var& oRepInstance),            \
    (iRepReference, oRepInstance))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreReference, QorBaseUnknown, QorIPLMClientCoreReference_OPS)
