// The component that a view presents.
#pragma once

#include "frame/QorVynExport.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "QorOMClassKit.h"

#define QorIVynPresentedComponentAccess_OPS(X)                                                     \
  /** The descriptor of the presented component; null when none is stored or on failure. */        \
  X(PLMIOmbVirtualObjectDescriptor_var, GetPresentedComponent, (), ())                             \
  /** Stores the link to the component that the descriptor designates; E_UNEXPECTED on failure. */ \
  X(HRESULT, SetPresentedComponent, (QorBaseUnknown * iDescriptor), (iDescriptor))                 \
  /** Clears the link; E_UNEXPECTED on failure. */                                                 \
  X(HRESULT, RemovePresentedComponent, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynPresentedComponentAccess, QorBaseUnknown,
                      QorIVynPresentedComponentAccess_OPS)
