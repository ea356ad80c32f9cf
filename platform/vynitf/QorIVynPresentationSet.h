// The components a layout presents (annotation sets), kept as annotated-layout connections under the
// layout (implemented by the library on layouts).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

#define QorIVynPresentationSet_OPS(X)                                                                                \
  /** position 1: makes the layout present the component (a new connection each time). */                            \
  X(HRESULT, AddPresentedComponent, (const QorBaseUnknown_var& iComponent), (iComponent))                            \
  /** position 2: appends the presented components, inserted into the bag. */                                        \
  X(HRESULT, GetPresentedComponentList,                                                                              \
    (QorListValQorBaseUnknown_var & ioComponents, QorOmbLifeCycleRootsBag & ioBag), (ioComponents, ioBag))           \
  /** position 3: detaches the component from every connection that holds it. */                                     \
  X(HRESULT, RemovePresentedComponent, (const QorBaseUnknown_var& iComponent), (iComponent))                         \
  /** position 4: loads the presented components into the bag and appends them. */                                   \
  X(HRESULT, LoadPresentedComponent, (QorListValQorBaseUnknown_var & ioComponents, QorOmbLifeCycleRootsBag & ioBag), \
    (ioComponents, ioBag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPresentationSet, QorBaseUnknown, QorIVynPresentationSet_OPS)
