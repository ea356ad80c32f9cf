// Builds one instance of a sheet under its parent.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynSheetInstanceFactory_OPS(X)     \
  /** Builds the instance; null on failure. */ \
  X(QorBaseUnknown_var, BuildVynSheetInstance, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSheetInstanceFactory, QorBaseUnknown,
                      QorIVynSheetInstanceFactory_OPS)
