// The listeners of a view's public 3D background context.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#include "interfaces/QorIVynViewAssocPlaneListener.h"

#define QorIVynViewAssocPlaneObservable_OPS(X)                                               \
  /** Adds a listener; E_UNEXPECTED on failure. */                                           \
  X(HRESULT, AddListener, (const QorIVynViewAssocPlaneListener_var& iListener), (iListener)) \
  /** Removes a listener; E_UNEXPECTED on failure. */                                        \
  X(HRESULT, RemoveListener, (const QorIVynViewAssocPlaneListener_var& iListener), (iListener))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewAssocPlaneObservable, QorBaseUnknown,
                      QorIVynViewAssocPlaneObservable_OPS)
