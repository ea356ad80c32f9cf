// Factory of supplemental geometry: set the creation parameters, then build.
#pragma once

#include "frame/QorVynExport.h"

#include "QorHvlScale.h"
#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIVynSupplementalGeometry.h"
#include "QorOMClassKit.h"

#define QorIVynSupplementalGeometryFactory_OPS(X)                                     \
  /** Sets the knowledge type of the object to build. */                              \
  X(HRESULT, SetParamCreationType, (QorIType * iType), (iType))                       \
  /** Sets the knowledge instance that stands for the object while it is built. */    \
  X(HRESULT, SetParamCreationProxy, (QorIInstance * iProxy), (iProxy))                \
  /** Sets the component that the built object is attached to as a presentation. */   \
  X(HRESULT, SetParamAttachingComponent, (QorBaseUnknown * iComponent), (iComponent)) \
  /** Builds the supplemental geometry with the parameters set; null on failure. */   \
  X(QorIVynSupplementalGeometry_var, BuildVynSupplementalGeometry, (), ())            \
  /** Sets the scale of the supplemental geometry to build. */                        \
  X(HRESULT, SetScale, (QorHvlScale iScale), (iScale))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSupplementalGeometryFactory, QorBaseUnknown,
                      QorIVynSupplementalGeometryFactory_OPS)
