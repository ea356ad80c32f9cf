// The factory of the symbols of a view: instances of a symbol reference, placed.
#pragma once

#include "QorIVynSymbol.h"
#include "QorMathTransformation2D.h"

#define QorIVynSymbolFactory_OPS(X)                                                                                   \
  /** position 1: an instance of the reference at six placement values (origin x and y, then the                      \
      images of X and Y); null on failure. */                                                                         \
  X(QorIVynSymbol_var, CreateSymbolFromRef, (QorBaseUnknown * iReference, const double* iPlacement),                  \
    (iReference, iPlacement))                                                                                         \
  /** position 2: the same placed by a transformation. */                                                             \
  X(QorIVynSymbol_var, CreateSymbolFromRef, (QorBaseUnknown * iReference, const QorMathTransformation2D& iPlacement), \
    (iReference, iPlacement))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolFactory, QorBaseUnknown, QorIVynSymbolFactory_OPS)
