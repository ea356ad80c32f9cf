// Presentations attached to a PLM reference (implemented by the library).
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorOmbLifeCycleRootsBag.h"

// Each entry gives return type, name, parameters and then the same arguments by name, so a
// signature change must touch both lists. The caller supplies the list and the bag of
// ListVynPresentations, both passed by non-const reference.
#define QorIVynPresentationAccess_OPS(X)                                                                              \
  X(HRESULT, AttachVynPresentation, (QorBaseUnknown * iPresentation), (iPresentation))                                \
  X(HRESULT, ListVynPresentations, (QorListValQorBaseUnknown_var & ioPresentations, QorOmbLifeCycleRootsBag & ioBag), \
    (ioPresentations, ioBag))                                                                                         \
  X(HRESULT, DetachVynPresentation, (QorBaseUnknown * iPresentation), (iPresentation))

// The operation list is passed unexpanded, so the kit macro can supply its own X.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPresentationAccess, QorBaseUnknown, QorIVynPresentationAccess_OPS)
