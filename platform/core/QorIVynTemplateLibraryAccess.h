// Access of a 2D template (text, table, label or detail template) to its library and its feature.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynTemplateLibraryAccess_OPS(X)                                                           \
  /** position 1: the library the template belongs to; null when none. */                             \
  X(QorBaseUnknown_var, GetTemplateLibrary, (), ())                                                   \
  /** position 2: the template's feature of that rank (0: the template feature itself); S_OK with it, \
      S_FALSE and null when there is none, E_INVALIDARG and null for another rank. */                 \
  X(HRESULT, GetTemplateFeature, (QorBaseUnknown_var & oFeature, int iRank), (oFeature, iRank))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynTemplateLibraryAccess, QorBaseUnknown, QorIVynTemplateLibraryAccess_OPS)
