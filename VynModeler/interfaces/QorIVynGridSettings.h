// The grid of an instance's 2D display.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynGridSettings_OPS(X)                                                              \
  /** Sets the first grid step; E_UNEXPECTED, value unchanged, unless the step exceeds 0.1. */  \
  X(HRESULT, SetFirstGridStep, (double iStep), (iStep))                                         \
  /** Sets the second grid step; E_UNEXPECTED, value unchanged, unless the step exceeds 0.1. */ \
  X(HRESULT, SetSecondGridStep, (double iStep), (iStep))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynGridSettings, QorBaseUnknown, QorIVynGridSettings_OPS)
