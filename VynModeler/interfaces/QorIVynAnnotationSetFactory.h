// Factory of annotation sets: set the creation parameters, then build.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIDrwStandard.h"
#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIVynAnnotationSet.h"
#include "QorOMClassKit.h"

#define QorIVynAnnotationSetFactory_OPS(X)                                                     \
  /** Sets the knowledge type of the object to build. */                                       \
  X(HRESULT, SetParamCreationType, (QorIType * iType), (iType))                                \
  /** Sets the knowledge instance that stands for the object while it is built. */             \
  X(HRESULT, SetParamCreationProxy, (QorIInstance * iProxy), (iProxy))                         \
  /** Refused: annotation sets are never attached as presentations, so this answers E_FAIL. */ \
  X(HRESULT, SetParamAttachingComponent, (QorBaseUnknown * iComponent), (iComponent))          \
  /** Builds the annotation set with the parameters set; null on failure. */                   \
  X(QorIVynAnnotationSet_var, BuildVynAnnotationSet, (), ())                                   \
  /** Sets the drafting standard of the annotation set to build. */                            \
  X(HRESULT, SetParamStandard, (QorIDrwStandard * iStandard), (iStandard))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynAnnotationSetFactory, QorBaseUnknown,
                      QorIVynAnnotationSetFactory_OPS)
