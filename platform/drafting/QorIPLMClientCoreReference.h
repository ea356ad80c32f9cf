// The client core's reference: makes representation instances under itself.
#pragma once

#include "QorIPLMClientCoreSpecializedEntity.h"
#include "QorIPLMClientCoreTransaction.h"

#define QorIPLMClientCoreReference_OPS(X)                                                                      \
  /* the platform's first operation: appends the children of one core type as specialised entities */          \
  /* (see QorPLMClientCoreChildren::ListChildren). Failure switch: QorPLMClientCoreChildren::ListSwitch. */    \
  X(HRESULT, ListChildren,                                                                                     \
    (QorListPtrQorIPLMClientCoreSpecializedEntity & ioChildren, int iFirstFlag, int iCoreType, int iLastFlag), \
    (ioChildren, iFirstFlag, iCoreType, iLastFlag))                                                            \
  /* the platform's second operation: moves children to a new order (see */                                    \
  /* QorPLMClientCoreChildren::ReorderChildren). Failure switch: QorPLMClientCoreChildren::ReorderSwitch. */   \
  X(HRESULT, ReorderChildren,                                                                                  \
    (QorListPtrQorIPLMClientCoreSpecializedEntity & iChildren,                                                 \
     QorListPtrQorIPLMClientCoreSpecializedEntity & iNewOrder, int iFlag),                                     \
    (iChildren, iNewOrder, iFlag))                                                                             \
  /* the platform's sixth operation: a new instance of the representation reference, aggregated */             \
  /* under this reference (S_OK); E_INVALIDARG for null or an entity that is no representation */              \
  /* reference. Failure switches: QorDrwTestSwitches::InstantiateRepresentation (E_FAIL, nothing */            \
  /* made), ::InstantiateRepresentationNull (S_OK, nothing made). */                                           \
  X(HRESULT, InstantiateRepresentation,                                                                        \
    (QorIPLMClientCoreSpecializedEntity * iRepReference, QorBaseUnknown_var & oRepInstance),                   \
    (iRepReference, oRepInstance))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMClientCoreReference, QorBaseUnknown, QorIPLMClientCoreReference_OPS)
