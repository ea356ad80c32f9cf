// The platform's PLM navigation: a reference.
#pragma once

#include "QorIPLMNavEntity.h"
#include "QorIPLMNavInstance.h"

#define QorIPLMNavReference_OPS(X)                                                                                 \
  /** position 1: the children of the kinds given by the filters (iFilterCount values at iFilters; a               \
      count of 0 asks for kinds 1 and 3). */                                                                       \
  X(HRESULT, ListChildren, (QorListPtrQorIPLMNavEntity & oChildren, const int& iFilterCount, const int* iFilters), \
    (oChildren, iFilterCount, iFilters))                                                                           \
  /** position 2: the instances of the reference. */                                                               \
  X(HRESULT, ListNavInstances, (QorListPtrQorIPLMNavInstance & oInstances), (oInstances))                          \
  /** position 3: the occurrences of the reference in a navigation context. */                                     \
  X(HRESULT, ListOccurrences, (void* iContext, QorListPtrQorIPLMNavEntity& oOccurrences), (iContext, oOccurrences))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavReference, QorBaseUnknown, QorIPLMNavReference_OPS)
