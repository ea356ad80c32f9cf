// Listener of the changes of a 3D background context.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "QorPathElement.h"

#define QorIVynViewAssocPlaneListener_OPS(X)                               \
  /** The context path changed. */                                         \
  X(HRESULT, OnContextPathChanged, (const QorPathElement& iPath), (iPath)) \
  /** The cut mode changed to the value given. */                          \
  X(HRESULT, OnCutModeChanged, (unsigned char iMode), (iMode))             \
  /** The selection mode changed to the value given. */                    \
  X(HRESULT, OnSelectionModeChanged, (unsigned char iMode), (iMode))       \
  /** The hide/show mode changed to the value given. */                    \
  X(HRESULT, OnHideShowModeChanged, (unsigned char iMode), (iMode))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewAssocPlaneListener, QorBaseUnknown,
                      QorIVynViewAssocPlaneListener_OPS)
