// Access to the background view of a sheet.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIVynAuthView.h"
#include "QorIZebView.h"
#include "QorOMClassKit.h"

#define QorIVynBackgroundViewAccess_OPS(X)                              \
  /** The authoring view of the background; null when there is none. */ \
  X(QorIVynAuthView_var, GetBackgroundAuthView, (), ())                 \
  /** The background as a drawing view; null when there is none. */     \
  X(QorIZebView_var, GetBackgroundZebView, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynBackgroundViewAccess, QorBaseUnknown,
                      QorIVynBackgroundViewAccess_OPS)
