// The background of a view, drawn on its associative plane.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynViewVisuBackground_OPS(X)                                 \
  /** Activates the background in the current editor and connects it. */ \
  X(HRESULT, Activate, (), ())                                           \
  /** Deactivates the background and disconnects it. */                  \
  X(HRESULT, Deactivate, (), ())                                         \
  /** Hides the background. */                                           \
  X(HRESULT, Hide, (), ())                                               \
  /** Shows the background. */                                           \
  X(HRESULT, Show, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewVisuBackground, QorBaseUnknown, QorIVynViewVisuBackground_OPS)
