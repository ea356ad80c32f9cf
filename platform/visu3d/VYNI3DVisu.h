// The 3D visualisation interfaces of the drafting infrastructure that the modeler implements: the 3D
// display of an annotation set, capture, capture instance or MBD view (VYNI3DVisu), and the form an
// object takes inside its layout, plain and for printing (same operations).
#pragma once

#include "QorIVisu.h"
#include "QorOMClassKit.h"

class QorRep;

#define VYNI3DVisu_OPS(X)                                \
  /** The bag of the support planes, or null. */         \
  X(QorRep*, GetSupportPlaneRep, (), ())                 \
  /** The bag of the annotated product, or null. */      \
  X(QorRep*, GetAnnotatedProductRep, (), ())             \
  /** The bag carrying the section filter, or null. */   \
  X(QorRep*, GetSectionedRep, (), ())                    \
  /** The bag carrying the clipping filters, or null. */ \
  X(QorRep*, GetClippedRep, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNI3DVisu, QorIVisu, VYNI3DVisu_OPS)

#define VYNI3DVisuLayoutContext_OPS(X)                                                                   \
  /** position 14: the context annotation set; a different one resets the representation. */             \
  X(HRESULT, SetAnnotationSet, (const QorBaseUnknown_var& iAnnotationSet), (iAnnotationSet))             \
  /** position 15: the container in whose layout context the object is shown. */                         \
  X(HRESULT, SetFather, (const QorBaseUnknown_var& iFather), (iFather))                                  \
  X(QorRep*, GetLayoutRep, (), ())                                                                       \
  X(QorRep*, GetAnnotatedProductRep, (), ())                                                             \
  X(QorRep*, GetSectionedRep, (), ())                                                                    \
  X(QorRep*, GetClippedRep, (), ())                                                                      \
  X(QorRep*, GetRootRep, (), ())                                                                         \
  X(QorRep*, GetSupportPlaneRep, (), ())                                                                 \
  X(HRESULT, GetFather, (QorBaseUnknown_var & oFather), (oFather))                                       \
  X(HRESULT, GetAnnotationSet, (QorBaseUnknown_var & oAnnotationSet), (oAnnotationSet))                  \
  X(HRESULT, BuildLayoutRepPath, (const QorPathElement& iPath, QorRepPath& oRepPath), (iPath, oRepPath)) \
  /** position 25: re-applies the capture filters below the object. */                                   \
  X(HRESULT, UpdateFilters, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNI3DVisuLayoutContext, QorIVisu, VYNI3DVisuLayoutContext_OPS)
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, VYNI3DVisuLayoutContextPrint, QorIVisu, VYNI3DVisuLayoutContext_OPS)
