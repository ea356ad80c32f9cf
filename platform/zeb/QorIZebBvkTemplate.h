// A BVK template: the exportable description of one 2D template (text, table, label or detail).
#pragma once

#include "QorOMClassKit.h"

#define QorIZebBvkTemplate_OPS(X)                                                       \
  /** position 1: the template type (0 until set). */                                   \
  X(HRESULT, GetTemplateType, (int& oType), (oType))                                    \
  /** position 2: sets the template type (1 text, 2 table, 3 label, 4 detail). */       \
  X(HRESULT, SetTemplateType, (int& iType), (iType))                                    \
  /** position 3: sets the 2D transformation from six doubles (the 2x2 matrix, then the \
      translation); E_INVALIDARG for null. */                                           \
  X(HRESULT, SetTransformation, (const double* iTransformation), (iTransformation))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebBvkTemplate, QorBaseUnknown, QorIZebBvkTemplate_OPS)
