// Factory of result views: set the creation parameters, then build.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIInstance.h"
#include "QorIRYXResultView.h"
#include "QorIType.h"
#include "QorOMClassKit.h"

#define QorIRYXResultViewFactory_OPS(X)                                               \
  /** Sets the knowledge type of the object to build. */                              \
  X(HRESULT, SetParamCreationType, (QorIType * iType), (iType))                       \
  /** Sets the knowledge instance that stands for the object while it is built. */    \
  X(HRESULT, SetParamCreationProxy, (QorIInstance * iProxy), (iProxy))                \
  /** Sets the component that the built object is attached to as a presentation. */   \
  X(HRESULT, SetParamAttachingComponent, (QorBaseUnknown * iComponent), (iComponent)) \
  /** Builds the result view with the parameters set; null on failure. */             \
  X(QorIRYXResultView_var, BuildRYXResultView, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIRYXResultViewFactory, QorBaseUnknown, QorIRYXResultViewFactory_OPS)
