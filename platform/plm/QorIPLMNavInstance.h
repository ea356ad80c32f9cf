// The platform's PLM navigation: an instance.
#pragma once

#include "QorIPLMNavEntity.h"

class QorIPLMNavReference;

#define QorIPLMNavInstance_OPS(X)                                                                 \
  /** position 1: the reference that aggregates the instance, with a reference for the caller. */ \
  X(HRESULT, GetAggregatingReference, (QorIPLMNavReference * *oFather), (oFather))                \
  /** position 2: the reference the instance instantiates, with a reference for the caller. */    \
  X(HRESULT, GetInstantiatedReference, (QorIPLMNavReference * *oReference), (oReference))         \
  /** position 3: completes the caller's occurrence information about the instance. */            \
  X(HRESULT, QueryOccurrenceInfo, (void* ioInfo), (ioInfo))                                       \
  /** position 4: completes the caller's position information about the instance. */              \
  X(HRESULT, QueryPositionInfo, (void* ioInfo), (ioInfo))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavInstance, QorBaseUnknown, QorIPLMNavInstance_OPS)

/// A list of navigation instances; entries hold a reference for the caller (see QorListPtrQorIPLMNavEntity).
class QorListPtrQorIPLMNavInstance : public QorListPtr<QorIPLMNavInstance> {};
