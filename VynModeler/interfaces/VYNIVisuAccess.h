// What the layout-context display needs of an annotation set or a capture.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIPLMNavOccurrence.h"
#include "QorListVal.h"
#include "QorOMClassKit.h"

// Declared by the platform's libraries; only named here.
class QorWxnBgndEmbeddedCell;

#define VYNIVisuAccess_OPS(X)                                                                            \
  /** The background embedded cell, made on first call and lent (no reference added); null when none. */ \
  X(QorWxnBgndEmbeddedCell*, GetBackgroundEmbeddedCell, (), ())                                          \
  /** The root occurrence of the product, computed on first call; null when there is none. */            \
  X(QorIPLMNavOccurrence_var, GetRootOccurrence, (), ())                                                 \
  /** Forgets the kept root occurrence; S_OK. */                                                         \
  X(HRESULT, ResetRootOccurrence, (), ())                                                                \
  /** The current annotation set. */                                                                     \
  X(QorBaseUnknown_var, GetAnnotationSet, (), ())                                                        \
  /** Sets the current annotation set; S_OK. */                                                          \
  X(HRESULT, SetAnnotationSet, (const QorBaseUnknown_var& iAnnotationSet), (iAnnotationSet))             \
  /** The MBD views shown. */                                                                            \
  X(HRESULT, GetMBDViews, (QorListValQorBaseUnknown_var & oViews), (oViews))                             \
  /** The support planes shown. */                                                                       \
  X(HRESULT, GetSupportPlanes, (QorListValQorBaseUnknown_var & oPlanes), (oPlanes))                      \
  /** The supplemental geometries shown, as the option selects. */                                       \
  X(HRESULT, GetSupplementalGeometries, (QorListValQorBaseUnknown_var & oGeometries, int iOption),       \
    (oGeometries, iOption))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, VYNIVisuAccess, QorBaseUnknown, VYNIVisuAccess_OPS)
