// The symbols and routes of a core authoring view. Answered by core view features; operations 1 to
// 5 answer E_FAIL while the failure switch QorVynSymbolTestSwitches::SymbolSet is set.
#pragma once

#include "QorIVynSymbol.h"
#include "QorListVal.h"

#define QorIVynSymbolSet_OPS(X)                                                                     \
  /** position 1: appends the view's symbols in creation order: S_OK, S_FALSE when it has none. */  \
  X(HRESULT, ListSymbols, (QorListValQorBaseUnknown_var & ioSymbols), (ioSymbols))                  \
  /** position 2: the symbol of a 1-based position; E_INVALIDARG (null) outside. */                 \
  X(HRESULT, GetSymbol, (int iPosition, QorIVynSymbol_var& oSymbol), (iPosition, oSymbol))          \
  /** position 3: appends the view's routes in creation order: S_OK, S_FALSE when it has none. */   \
  X(HRESULT, ListRoutes, (QorListValQorBaseUnknown_var & ioRoutes), (ioRoutes))                     \
  /** position 4: takes a route out of the view: S_OK; S_FALSE when it is no route of the view;     \
      E_INVALIDARG for null. */                                                                     \
  X(HRESULT, RemoveRoute, (QorBaseUnknown * iRoute), (iRoute))                                      \
  /** position 5: takes a symbol out of the view: S_OK; S_FALSE when it is no symbol of the view;   \
      E_INVALIDARG for null. */                                                                     \
  X(HRESULT, RemoveSymbol, (QorBaseUnknown * iSymbol), (iSymbol))                                   \
  /** position 6: the feature that owns the view's symbols and routes (the view feature itself). */ \
  X(QorBaseUnknown_var, GetSymbolsOwner, (), ())

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolSet, QorBaseUnknown, QorIVynSymbolSet_OPS)
