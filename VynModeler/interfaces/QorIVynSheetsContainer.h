// The sheets of a layout.
#pragma once

#include "frame/QorVynExport.h"

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynSheetsContainer_OPS(X)                        \
  /** The sheet instances, in the layout's order. */         \
  X(QorListValQorBaseUnknown_var, GetSheetInstances, (), ()) \
  /** The sheets that those instances instantiate. */        \
  X(QorListValQorBaseUnknown_var, GetSheets, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSheetsContainer, QorBaseUnknown, QorIVynSheetsContainer_OPS)
