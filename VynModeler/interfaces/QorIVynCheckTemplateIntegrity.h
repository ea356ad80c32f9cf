// Whether a layout or a sheet may serve as a template.
#pragma once

#include "frame/QorVynExport.h"

#include "QorOMClassKit.h"

#define QorIVynCheckTemplateIntegrity_OPS(X)           \
  /** True when the object may serve as a template. */ \
  X(unsigned char, CheckTemplateIntegrity, (), ())

QOR_DECLARE_INTERFACE(ExportedByVynModeler, QorIVynCheckTemplateIntegrity, QorBaseUnknown,
                      QorIVynCheckTemplateIntegrity_OPS)
