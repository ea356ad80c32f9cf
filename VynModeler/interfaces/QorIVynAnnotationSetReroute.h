// Reroute of an annotation set onto another product; nothing in the library implements or calls it.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynAnnotationSetReroute_OPS(X)                                               \
  /** Moves what the annotation set annotates onto the new product (a PLM reference). */ \
  X(HRESULT, Reroute, (QorBaseUnknown * iNewProduct), (iNewProduct))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAnnotationSetReroute, QorBaseUnknown,
                      QorIVynAnnotationSetReroute_OPS)
