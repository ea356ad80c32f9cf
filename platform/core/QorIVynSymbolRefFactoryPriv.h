// The symbol library's own factory of symbol references: a new "VynSymbolReference" feature in a
// feature container (no father). One object per creation call; traced
// ("QorCreateQorIVynSymbolRefFactoryPriv(SymbolRefFactoryPriv)",
// "CreateSymbolReference(SymbolRefFactoryPriv, <container>)").
#pragma once

#include "QorOMClassKit.h"

#define QorIVynSymbolRefFactoryPriv_OPS(X)                                                        \
  /** position 1: a new symbol reference in the feature container; null for no container or while \
      QorVynSymbolTestSwitches::CreateSymbolReference is set. */                                  \
  X(QorBaseUnknown_var, CreateSymbolReference, (QorBaseUnknown * iFeatContainer), (iFeatContainer))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolRefFactoryPriv, QorBaseUnknown, QorIVynSymbolRefFactoryPriv_OPS)

/// A new private symbol-reference factory; null while QorVynSymbolTestSwitches::CreateSymbolRefFactoryPriv
/// is set.
QOR_OM_EXPORT QorIVynSymbolRefFactoryPriv_var QorCreateQorIVynSymbolRefFactoryPriv();
