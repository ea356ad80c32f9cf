// The platform's PLM navigation: an occurrence of a representation instance under a product occurrence.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

class QorIPLMNavRepInstance;

#define QorIPLMNavRepOccurrence_OPS(X)                                                        \
  /** position 1: the representation instance this occurrence stands for (a reference for the \
      caller); E_FAIL when it is gone. */                                                     \
  X(HRESULT, GetRepInstance, (QorIPLMNavRepInstance * *oInstance), (oInstance))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIPLMNavRepOccurrence, QorBaseUnknown, QorIPLMNavRepOccurrence_OPS)

/// A list of representation occurrences; every entry a callee puts in holds a reference for the
/// caller, who releases each.
class QorListPtrQorIPLMNavRepOccurrence : public QorListPtr<QorIPLMNavRepOccurrence> {};
