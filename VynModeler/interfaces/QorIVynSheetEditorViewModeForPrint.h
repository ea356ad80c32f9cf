// The view mode that the sheet editor prints with.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynSheetEditorViewModeForPrint_OPS(X) \
  /** Stores the view mode used when printing. */ \
  X(HRESULT, SetViewMode, (int iViewMode), (iViewMode))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSheetEditorViewModeForPrint, QorBaseUnknown,
                      QorIVynSheetEditorViewModeForPrint_OPS)
