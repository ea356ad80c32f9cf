// The core containers: the sheet instances of a layout, the view instances of a sheet, annotation set
// or capture; and the markers of core layouts and annotation sets.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

// Both containers are explicit lists kept by the core: insertion order, duplicates, null entries and
// entries of any kind are allowed (tests put in foreign entries through position 1). The core
// instance factories append each new instance to its parent's container.
#define QorIVynCoreSheetsContainer_OPS(X)                                                \
  /** position 1: appends an entry (any component, or null). */                          \
  X(HRESULT, AppendSheetInstance, (QorBaseUnknown * iSheetInstance), (iSheetInstance))   \
  /** position 2: the sheet instances in the order the core keeps. */                    \
  X(QorListValQorBaseUnknown_var, ListSheetInstances, (), ())                            \
  /** position 3: removes every entry of that component; S_FALSE when there was none. */ \
  X(HRESULT, RemoveSheetInstance, (QorBaseUnknown * iSheetInstance), (iSheetInstance))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreSheetsContainer, QorBaseUnknown, QorIVynCoreSheetsContainer_OPS)

#define QorIVynCoreViewsContainer_OPS(X)                                                 \
  /** position 1: appends an entry (any component, or null). */                          \
  X(HRESULT, AppendViewInstance, (QorBaseUnknown * iViewInstance), (iViewInstance))      \
  /** position 2: the view instances in the order the core keeps. */                     \
  X(QorListValQorBaseUnknown_var, ListViewInstances, (), ())                             \
  /** position 3: removes every entry of that component; S_FALSE when there was none. */ \
  X(HRESULT, RemoveViewInstance, (QorBaseUnknown * iViewInstance), (iViewInstance))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreViewsContainer, QorBaseUnknown, QorIVynCoreViewsContainer_OPS)

#define QorIVynCoreLayout_OPS(X)
/// Marker of core layouts.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreLayout, QorBaseUnknown, QorIVynCoreLayout_OPS)

#define QorIVynCoreAnnotationSet_OPS(X)
/// Marker of core annotation sets.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreAnnotationSet, QorBaseUnknown, QorIVynCoreAnnotationSet_OPS)
