// Symbols and routes of the symbol library: a symbol is a placed instance of a symbol reference (or
// the reference itself), a route a connection drawn between two objects or along four arrays.
#pragma once

#include "QorOMClassKit.h"

#define QorIVynSymbol_OPS(X)                                                                        \
  /** position 1: the symbol reference the symbol instantiates; null for a symbol reference. */     \
  X(QorBaseUnknown_var, GetSymbolReference, (), ())                                                 \
  /** position 2: copies the six placement values (origin x and y, then the images of X and Y) into \
      oPlacement; E_INVALIDARG for null. A symbol reference sits at the identity placement. */      \
  X(HRESULT, GetPlacement, (double* oPlacement), (oPlacement))

/// Answered by the symbol features ("VynSymbolInstance" and "VynSymbolReference" of "VynSymb.feat").
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbol, QorBaseUnknown, QorIVynSymbol_OPS)

#define QorIVynRoute_OPS(X)                                                                                       \
  /** position 1: the two objects the route connects; S_FALSE (both null) for a route drawn along                 \
      arrays. */                                                                                                  \
  X(HRESULT, GetConnectedObjects, (QorBaseUnknown_var & oFirst, QorBaseUnknown_var & oSecond), (oFirst, oSecond)) \
  /** position 2: copies the eight values of a route drawn along arrays (the two values of each of                \
      the four arrays, in order) into oValues; S_FALSE (nothing copied) for a route between objects;              \
      E_INVALIDARG for null. */                                                                                   \
  X(HRESULT, GetArrayValues, (double* oValues), (oValues))

/// Answered by the route features ("VynRoute" of "VynSymb.feat").
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynRoute, QorBaseUnknown, QorIVynRoute_OPS)
