// The 2D-layout library's visualisation filter as a filter access: its listed objects and their
// display properties, its listeners, iterators, packed paths, filterables and link keys. A view gives
// its filter through QorIWxnViewVisuFilter (QorIWxnViewVisuFilter.h).
#pragma once

#include "QorOMClassKit.h"

#include <cstdint>

#define QorIWxnVisuFilterAccess_OPS(X)                                                                       \
  /** position 1: registers a listener (its QorIWxnVisuFilterAccessListener); once each. */                  \
  X(HRESULT, AddListener, (QorBaseUnknown * iListener), (iListener))                                         \
  /** position 2: unregisters it; S_FALSE when it was not registered. */                                     \
  X(HRESULT, RemoveListener, (QorBaseUnknown * iListener), (iListener))                                      \
  /** position 3: non-zero when the filter shows only what it lists. */                                      \
  X(int, GetFilterMode, (), ())                                                                              \
  /** position 4: boolean property 0..4 of a listed object. */                                               \
  X(HRESULT, GetObjectFlag, (QorBaseUnknown * iObject, int iIndex, bool& ioFlag), (iObject, iIndex, ioFlag)) \
  /** position 5: the three-part value of an object and whether it is set. */                                \
  X(HRESULT, GetObjectTriple, (QorBaseUnknown * iObject, int& oA, int& oB, int& oC, int& oSet),              \
    (iObject, oA, oB, oC, oSet))                                                                             \
  /** position 6: the single value of an object and whether it is set. */                                    \
  X(HRESULT, GetObjectValue, (QorBaseUnknown * iObject, int& oValue, int& oSet), (iObject, oValue, oSet))

QOR_INTERFACE_CLASS_BEGIN(QOR_OM_EXPORT, QorIWxnVisuFilterAccess, QorBaseUnknown)
/// Which list of the filter an object's properties belong to.
enum FilterType { ProductFilter = 0, PlaneObjectsFilter = 1, DisplayedElementsFilter = 2 };
QOR_INTERFACE_CLASS_END(QOR_OM_EXPORT, QorIWxnVisuFilterAccess, QorBaseUnknown, QorIWxnVisuFilterAccess_OPS)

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

/// An iterator over objects or paths: Next gives the next one (a failure code at the end; a path
/// iterator gives a null object at the end), Destroy(1) ends it.
#define QorIWxnIterator_OPS(X)                            \
  X(HRESULT, Next, (QorBaseUnknown_var & oNext), (oNext)) \
  X(void, Destroy, (int iFlag), (iFlag))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnIterator, QorBaseUnknown, QorIWxnIterator_OPS)

#define QorIWxnVisuFilterAccess2_OPS(X)                                                          \
  /** position 1: the objects the filter lists (a new iterator for the caller). */               \
  X(HRESULT, GetObjectIterator, (QorIWxnIterator_var & oIterator, int iFirst, int iSecond),      \
    (oIterator, iFirst, iSecond))                                                                \
  /** position 2: the objects it does not list. */                                               \
  X(HRESULT, GetOtherObjectIterator, (QorIWxnIterator_var & oIterator, int iFirst, int iSecond), \
    (oIterator, iFirst, iSecond))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnVisuFilterAccess2, QorBaseUnknown, QorIWxnVisuFilterAccess2_OPS)

/// An object of the filter that stands for several paths of components.
#define QorIWxnPackedPathAccess_OPS(X) X(HRESULT, GetPathIterator, (QorIWxnIterator_var & oIterator), (oIterator))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnPackedPathAccess, QorBaseUnknown, QorIWxnPackedPathAccess_OPS)

/// An object the filter can select (an assembly link among others).
#define QorIWxnVisuFilterable_OPS(X)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnVisuFilterable, QorBaseUnknown, QorIWxnVisuFilterable_OPS)

/// The key of a link in the filter's hash store.
#define QorIWxnFilterKey_OPS(X) X(std::uintptr_t, GetKey, (), ())
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnFilterKey, QorBaseUnknown, QorIWxnFilterKey_OPS)
