// A sheet instance: a sheet placed in a layout.
#pragma once

#include "QorIVynLayout.h"
#include "QorIVynSheet.h"

#define QorIVynSheetInstance_OPS(X)     \
  X(QorIVynSheet_var, GetSheet, (), ()) \
  X(QorIVynLayout_var, GetLayout, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSheetInstance, QorBaseUnknown, QorIVynSheetInstance_OPS)
