// The visualisation filter of a view and its listeners.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIWxnViewVisuFilter_OPS(X)                                            \
  /** position 1: the current filter asked as an interface. */                  \
  X(HRESULT, GetVisuFilter, (const IID& iIID, void** oFilter), (iIID, oFilter)) \
  /** position 2: makes the filter current. */                                  \
  X(HRESULT, SetVisuFilter, (QorBaseUnknown * iFilter), (iFilter))              \
  /** position 3: tells the listeners that the filter changed. */               \
  X(HRESULT, UpdateVisuFilter, (), ())                                          \
  /** position 4. */                                                            \
  X(HRESULT, AddListener, (QorBaseUnknown * iListener), (iListener))            \
  /** position 5. */                                                            \
  X(HRESULT, RemoveListener, (QorBaseUnknown * iListener), (iListener))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIWxnViewVisuFilter, QorBaseUnknown, QorIWxnViewVisuFilter_OPS)
