// The kind of authoring display a stream generates.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynStreamAuthoringVisuToGenerate_OPS(X) \
  /** The name of the display to generate. */       \
  X(QorUnicodeString, GetVisuToGenerate, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynStreamAuthoringVisuToGenerate, QorBaseUnknown,
                      QorIVynStreamAuthoringVisuToGenerate_OPS)
