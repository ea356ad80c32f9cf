// Whether a view holds its own scale or takes it from its instance.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynViewScaleStatus_OPS(X)                                             \
  /** True when the view holds its own scale. */                                  \
  X(unsigned char, GetScaleStatus, (), ())                                        \
  /** Decides the status: S_OK when decided now, S_FALSE when decided already. */ \
  X(HRESULT, UpdateScaleStatus, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewScaleStatus, QorBaseUnknown, QorIVynViewScaleStatus_OPS)
