// What lists the symbols and routes of a view.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynSymbolContainer_OPS(X)                                                              \
  /** position 1: appends the view's symbols in creation order; S_OK (also when there is none). */ \
  X(HRESULT, ListVynSymbols, (QorListValQorBaseUnknown_var & ioSymbols), (ioSymbols))              \
  /** position 2: appends the view's routes in creation order; S_OK (also when there is none). */  \
  X(HRESULT, ListVynRoutes, (QorListValQorBaseUnknown_var & ioRoutes), (ioRoutes))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolContainer, QorBaseUnknown, QorIVynSymbolContainer_OPS)
