// The platform's PLM navigation: an occurrence of a product structure.
#pragma once

#include "QorIPLMNavRepOccurrence.h"
#include "QorOMClassKit.h"

class QorIPLMNavReference;

#define QorIPLMNavOccurrence_OPS(X)                                                               \
  /** The instance this occurrence stands for; null for a root occurrence. */                     \
  X(QorBaseUnknown_var, GetOccurrenceInstance, (), ())                                            \
  /** The reference the occurrence shows (a reference for the caller); E_FAIL when it is gone. */ \
  X(HRESULT, GetOccurrenceReference, (QorIPLMNavReference * *oReference), (oReference))           \
  /** The occurrences of the reference's representation instances, in the reference's order; each \
      entry holds a reference for the caller. */                                                  \
  X(HRESULT, ListRepOccurrences, (QorListPtrQorIPLMNavRepOccurrence & oOccurrences), (oOccurrences))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavOccurrence, QorBaseUnknown, QorIPLMNavOccurrence_OPS)
