// The platform's PLM navigation: a representation instance.
#pragma once

#include "QorIPLMNavEntity.h"

class QorIPLMNavReference;
class QorIPLMNavRepReference;

#define QorIPLMNavRepInstance_OPS(X)                                                                \
  /** position 1: the reference that aggregates the representation instance. */                     \
  X(HRESULT, GetAggregatingReference, (QorIPLMNavReference * *oFather), (oFather))                  \
  /** position 2: the representation reference it instantiates. */                                  \
  X(HRESULT, GetRepReference, (QorIPLMNavRepReference * *oRepReference), (oRepReference))           \
  /** position 3: occurrences related to the instance (answered by QorPLMNavRepInstanceAdapter). */ \
  X(HRESULT, ListRelatedRepOccurrences, (QorListPtrQorIPLMNavEntity & oOccurrences), (oOccurrences))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavRepInstance, QorBaseUnknown, QorIPLMNavRepInstance_OPS)

/// A list of navigation representation instances; entries hold a reference for the caller.
class QorListPtrQorIPLMNavRepInstance : public QorListPtr<QorIPLMNavRepInstance> {};
