// The support planes a view's root feature manages (and that an MBD view answers through it).
#pragma once

#include "QorIZebSupportPlane.h"
#include "QorListVal.h"

#define QorIZebSupportPlaneManager_OPS(X)                                                              \
  /** position 1: a new support plane made from an object (a geometry); null on failure. */            \
  X(QorIZebSupportPlane_var, AddSupportPlane, (const QorBaseUnknown_var& iGeometry), (iGeometry))      \
  /** position 2: appends the managed support planes, in the order they were added. */                 \
  X(HRESULT, ListSupportPlanes, (QorListValQorBaseUnknown_var & ioPlanes), (ioPlanes))                 \
  /** position 3: takes a support plane out: S_OK, S_FALSE when it is not managed here. */             \
  X(HRESULT, RemoveSupportPlane, (const QorBaseUnknown_var& iPlane), (iPlane))                         \
  /** position 4: makes a managed plane the current one (null: none): S_OK, E_INVALIDARG otherwise. */ \
  X(HRESULT, SetCurrentSupportPlane, (const QorBaseUnknown_var& iPlane), (iPlane))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebSupportPlaneManager, QorBaseUnknown, QorIZebSupportPlaneManager_OPS)
