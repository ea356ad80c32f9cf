// The make-up of a view or capture instance as one value.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "interfaces/QorVynMakeup.h"

#define QorIVynWorkingViewInstance_OPS(X)               \
  /** The instance's position, angle and scale. */      \
  X(QorVynMakeup, GetMakeup, (), ())                    \
  /** Sets the instance's position, angle and scale. */ \
  X(HRESULT, SetMakeup, (const QorVynMakeup& iMakeup), (iMakeup))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynWorkingViewInstance, QorBaseUnknown, QorIVynWorkingViewInstance_OPS)
