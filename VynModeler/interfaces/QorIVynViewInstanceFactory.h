// Builds one instance of a view or capture under its parent.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynViewInstanceFactory_OPS(X)              \
  /** Builds the instance; null on failure. */         \
  X(QorBaseUnknown_var, BuildVynViewInstance, (), ())  \
  /** Sets the scale of the instance to build. */      \
  X(HRESULT, SetParamScale, (double iScale), (iScale)) \
  /** Sets the angle of the instance to build. */      \
  X(HRESULT, SetParamAngle, (double iAngle), (iAngle)) \
  /** Sets the position of the instance to build. */   \
  X(HRESULT, SetParamPosition, (double iX, double iY), (iX, iY))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewInstanceFactory, QorBaseUnknown, QorIVynViewInstanceFactory_OPS)
