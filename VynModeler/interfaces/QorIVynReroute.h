// Reroute of an annotated object onto another product after a replace.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynReroute_OPS(X)                                                                            \
  /** Replaces the annotated product by the new one (a PLM reference); 1 when it is the same product. */ \
  X(HRESULT, Reroute, (QorBaseUnknown * iNewProduct), (iNewProduct))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynReroute, QorBaseUnknown, QorIVynReroute_OPS)
