// The formats a sheet offers: the standard formats of its drafting standard and its custom formats.
// Lists are 1-based; every element is a format object answering QorIZebFormat.
#pragma once

#include "QorIZebCustomFormat.h"
#include "QorListVal.h"

#define QorIZebFormatsManager_OPS(X)                                                                                \
  /* empties the list, then appends the standard formats and the custom formats */                                  \
  X(HRESULT, GetAllFormats, (QorListValQorBaseUnknown_var & oFormats), (oFormats))                                  \
  /* the format of that name (S_FALSE), or a new custom format made from the template (S_OK); */                    \
  /* *oFormat must be null on entry and receives the custom format, or null for a standard one */                   \
  X(HRESULT, FindFormat, (const QorUnicodeString& iName, QorIZebCustomFormat** oFormat, QorBaseUnknown* iTemplate), \
    (iName, oFormat, iTemplate))                                                                                    \
  X(HRESULT, RemoveCustomFormat, (QorBaseUnknown * iFormat), (iFormat))                                             \
  /* position 4 of the interface: does nothing and answers S_OK */                                                  \
  X(HRESULT, Reserved, (), ())                                                                                      \
  /* appends the custom formats */                                                                                  \
  X(HRESULT, GetCustomFormats, (QorListValQorBaseUnknown_var & oFormats), (oFormats))                               \
  /* appends the standard formats */                                                                                \
  X(HRESULT, GetStandardFormats, (QorListValQorBaseUnknown_var & oFormats), (oFormats))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIZebFormatsManager, QorBaseUnknown, QorIZebFormatsManager_OPS)
