// The product an annotation set annotates, kept as an annotated-product connection under the set
// (implemented by the library on annotation sets).
#pragma once

#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

#define QorIVynAnnotatedProductAccess_OPS(X)                                                                           \
  /** position 1: makes the product (an annotated component) the annotated product. */                                 \
  X(HRESULT, SetAnnotatedProduct, (const QorBaseUnknown_var& iProduct), (iProduct))                                    \
  /** position 2: the annotated product, inserted into the bag; S_FALSE when none. */                                  \
  X(HRESULT, GetAnnotatedProduct, (QorBaseUnknown_var & oProduct, QorOmbLifeCycleRootsBag & ioBag), (oProduct, ioBag)) \
  /** position 3: removes the link when the product is the annotated one. */                                           \
  X(HRESULT, RemoveAnnotatedProduct, (const QorBaseUnknown_var& iProduct), (iProduct))                                 \
  /** position 4: loads the annotated product into the bag; S_FALSE when there is no link. */                          \
  X(HRESULT, LoadAnnotatedProduct, (QorBaseUnknown_var & oProduct, QorOmbLifeCycleRootsBag & ioBag), (oProduct, ioBag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynAnnotatedProductAccess, QorBaseUnknown, QorIVynAnnotatedProductAccess_OPS)
