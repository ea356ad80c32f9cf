// Marker of the representation instances of background views; it has no operation.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

// No operation of its own.
#define QorIVynBackgroundViewInstance_OPS(X)

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynBackgroundViewInstance, QorBaseUnknown,
                      QorIVynBackgroundViewInstance_OPS)
