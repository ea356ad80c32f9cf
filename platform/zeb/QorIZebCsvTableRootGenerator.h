// How the drawing infrastructure's CSV-table services get a root object for a table: the object that
// will hold the table makes one from a model object.
#pragma once

#include "QorOMClassKit.h"

#define QorIZebCsvTableRootGenerator_OPS(X)                     \
  /** Makes a new root after the model; the output holds it. */ \
  X(HRESULT, GenerateTableRoot, (const QorBaseUnknown_var& iModel, QorBaseUnknown_var& oRoot), (iModel, oRoot))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebCsvTableRootGenerator, QorBaseUnknown, QorIZebCsvTableRootGenerator_OPS)
