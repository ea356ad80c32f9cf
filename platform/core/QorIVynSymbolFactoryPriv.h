// The symbol library's own factory of symbols: it makes a symbol instance of a startup, placed, in
// the container of a view feature (the symbol's father is the view feature). One object per creation
// call; traced like the route factory ("QorCreateQorIVynSymbolFactoryPriv(SymbolFactoryPriv)",
// "SetStartupNames(SymbolFactoryPriv, ...)", "CreateSymbol(SymbolFactoryPriv, <view feature>,
// <reference>, <six values>)").
#pragma once

#include "QorISpecObject.h"
#include "QorIVynSymbol.h"
#include "QorUnicodeString.h"

#define QorIVynSymbolFactoryPriv_OPS(X)                                                             \
  /** position 1: the startup (and its catalog) of the symbols to make; S_OK. */                    \
  X(HRESULT, SetStartupNames, (const QorUnicodeString& iStartup, const QorUnicodeString& iCatalog), \
    (iStartup, iCatalog))                                                                           \
  /** position 2: an instance of a symbol reference (kept weakly) at six placement values (copied); \
      null for a null view feature or placement, a reference that is no symbol, or when the startup \
      cannot be made or gives no symbol. */                                                         \
  X(QorIVynSymbol_var, CreateSymbol,                                                                \
    (QorISpecObject * iViewFeature, QorBaseUnknown * iReference, const double* iPlacement),         \
    (iViewFeature, iReference, iPlacement))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolFactoryPriv, QorBaseUnknown, QorIVynSymbolFactoryPriv_OPS)

/// A new private symbol factory; null while QorVynSymbolTestSwitches::CreateSymbolFactoryPriv is set.
QOR_OM_EXPORT QorIVynSymbolFactoryPriv_var QorCreateQorIVynSymbolFactoryPriv();
