// A component that layouts may present (annotation sets): the layouts that present it.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

#define QorIVynPresentedComponent_OPS(X)                                                                              \
  /** position 1: appends the components (layouts) that present this one, inserted into the bag. */                   \
  X(HRESULT, GetPresentedComponents, (QorListValQorBaseUnknown_var & ioComponents, QorOmbLifeCycleRootsBag & ioBag),  \
    (ioComponents, ioBag))                                                                                            \
  /** position 2: opens those components; the list is replaced on success. */                                         \
  X(HRESULT, LoadPresentedComponents, (QorListValQorBaseUnknown_var & ioComponents, QorOmbLifeCycleRootsBag & ioBag), \
    (ioComponents, ioBag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPresentedComponent, QorBaseUnknown, QorIVynPresentedComponent_OPS)
