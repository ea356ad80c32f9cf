// The 2D-layout library's visualisation filter of a view: the view answers QorIWxnViewVisuFilter and
// gives its filter, which answers QorIWxnVisuFilterAccess; both tell their listeners of changes.
#pragma once

#include "QorOMClassKit.h"

#define QorIWxnVisuFilterAccess_OPS(X)                                                      \
  /** position 1: registers a listener (its QorIWxnVisuFilterAccessListener); once each. */ \
  X(HRESULT, AddListener, (QorBaseUnknown * iListener), (iListener))                        \
  /** position 2: unregisters it; S_FALSE when it was not registered. */                    \
  X(HRESULT, RemoveListener, (QorBaseUnknown * iListener), (iListener))                     \
  /** position 3: non-zero when the filter shows only what it lists. */                     \
  X(int, GetFilterMode, (), ())

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIWxnVisuFilterAccess, QorBaseUnknown)
/// Which list of the filter an object's properties belong to.
enum FilterType { ProductFilter = 0, PlaneObjectsFilter = 1, DisplayedElementsFilter = 2 };
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIWxnVisuFilterAccess, QorBaseUnknown, QorIWxnVisuFilterAccess_OPS)

#define QorIWxnViewVisuFilter_OPS(X)                                                                 \
  /** position 1: the view's filter asked for an interface (a reference for the caller); S_FALSE and \
      null when the view has none. */                                                                \
  X(HRESULT, GetVisuFilter, (const IID& iIID, QorBaseUnknown** oFilter), (iIID, oFilter))            \
  /** position 2: registers a listener (its QorIWxnViewVisuFilterListener); once each. */            \
  X(HRESULT, AddListener, (QorBaseUnknown * iListener), (iListener))                                 \
  /** position 3: unregisters it. */                                                                 \
  X(HRESULT, RemoveListener, (QorBaseUnknown * iListener), (iListener))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnViewVisuFilter, QorBaseUnknown, QorIWxnViewVisuFilter_OPS)

#define QorIWxnViewVisuFilterListener_OPS(X)                                                          \
  /** position 1: the filter is about to change (no argument read by the modeler). */                 \
  X(void, OnVisuFilterChanging, (QorBaseUnknown * iView, QorBaseUnknown * iFilter), (iView, iFilter)) \
  X(void, OnVisuFilterAttached, (QorBaseUnknown * iView, QorBaseUnknown * iFilter), (iView, iFilter)) \
  X(void, OnVisuFilterDetached, (QorBaseUnknown * iView, QorBaseUnknown * iFilter), (iView, iFilter)) \
  X(void, OnVisuFilterCleared, (QorBaseUnknown * iView, QorBaseUnknown * iFilter), (iView, iFilter))  \
  X(void, OnVisuFilterModified, (QorBaseUnknown * iView, QorBaseUnknown * iFilter), (iView, iFilter))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnViewVisuFilterListener, QorBaseUnknown, QorIWxnViewVisuFilterListener_OPS)

#define QorIWxnVisuFilterAccessListener_OPS(X)                                                             \
  X(void, OnFilterObjectPropertiesChanged,                                                                 \
    (QorBaseUnknown * iFilter, QorBaseUnknown * iObject, int iFilterType, unsigned char iFlag),            \
    (iFilter, iObject, iFilterType, iFlag))                                                                \
  X(void, OnFilterObjectAdded, (QorBaseUnknown * iFilter, QorBaseUnknown * iObject), (iFilter, iObject))   \
  X(void, OnFilterObjectRemoved, (QorBaseUnknown * iFilter, QorBaseUnknown * iObject), (iFilter, iObject)) \
  X(void, OnFilterChanged, (QorBaseUnknown * iFilter), (iFilter))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnVisuFilterAccessListener, QorBaseUnknown,
                      QorIWxnVisuFilterAccessListener_OPS)
