// Factory of sheets: set the creation parameters, then build.
#pragma once

#include "frame/QorVynExport.h"

#include "QorIInstance.h"
#include "QorIType.h"
#include "QorIVynSheet.h"
#include "QorOMClassKit.h"
#include "QorUnicodeString.h"

#define QorIVynSheetFactory_OPS(X)                                                                  \
  /** Sets the knowledge type of the object to build. */                                            \
  X(HRESULT, SetParamCreationType, (QorIType * iType), (iType))                                     \
  /** Sets the knowledge instance that stands for the object while it is built. */                  \
  X(HRESULT, SetParamCreationProxy, (QorIInstance * iProxy), (iProxy))                              \
  /** Sets the component that the built object is attached to as a presentation. */                 \
  X(HRESULT, SetParamAttachingComponent, (QorBaseUnknown * iComponent), (iComponent))               \
  /** Builds the sheet with the parameters set; null on failure. */                                 \
  X(QorIVynSheet_var, BuildVynSheet, (), ())                                                        \
  /** Sets the drafting standard of the object to build (a component answering QorIDrwStandard). */ \
  X(HRESULT, SetParamStandard, (QorBaseUnknown * iStandard), (iStandard))                           \
  /** Sets the drafting standard of the object to build by its name and version. */                 \
  X(HRESULT, SetParamStandardRuntime, (const QorUnicodeString& iStandardName, int iVersion), (iStandardName, iVersion))

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynSheetFactory, QorBaseUnknown, QorIVynSheetFactory_OPS)
