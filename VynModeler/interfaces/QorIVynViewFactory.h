// Factory of views and MBD views: set the creation parameters, then build.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIInstance.h"
#include "QorIMBDView.h"
#include "QorIType.h"
#include "QorIVynView.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynViewFactory_OPS(X)                                                                   \
  /** Sets the knowledge type of the object to build. */                                            \
  X(HRESULT, SetParamCreationType, (QorIType * iType), (iType))                                     \
  /** Sets the knowledge instance that stands for the object while it is built. */                  \
  X(HRESULT, SetParamCreationProxy, (QorIInstance * iProxy), (iProxy))                              \
  /** Sets the component that the built object is attached to as a presentation. */                 \
  X(HRESULT, SetParamAttachingComponent, (QorBaseUnknown * iComponent), (iComponent))               \
  /** Builds a view with the parameters set; null on failure. */                                    \
  X(QorIVynView_var, BuildVynView, (), ())                                                          \
  /** Builds an MBD view with the parameters set; null on failure. */                               \
  X(QorIMBDView_var, BuildMBDView, (), ())                                                          \
  /** Sets the drafting standard of the object to build (a component answering QorIDrwStandard). */ \
  X(HRESULT, SetParamStandard, (QorBaseUnknown * iStandard), (iStandard))                           \
  /** Sets the drafting standard of the object to build by its name and version. */                 \
  X(HRESULT, SetParamStandardRuntime, (const QorUnicodeString& iStandardName, int iVersion),        \
    (iStandardName, iVersion))                                                                      \
  /** Sets whether the view to build shows its frame (0 or 1). */                                   \
  X(HRESULT, SetParamViewFrame, (int iViewFrame), (iViewFrame))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynViewFactory, QorBaseUnknown, QorIVynViewFactory_OPS)
