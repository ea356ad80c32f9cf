// The symbol references of a representation and its default one. Answered by the symbol-reference
// manager feature ("VynSymbolRefManager" of "VynSymb.feat"), which keeps its references (made in its
// own container, father the manager) and its default one weakly.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

#define QorIVynSymbolReferenceSet_OPS(X)                                                                   \
  /** position 1: a new symbol reference of the manager; null while                                        \
      QorVynSymbolTestSwitches::CreateSymbolReference is set. */                                           \
  X(QorBaseUnknown_var, CreateVynSymbolReference, (), ())                                                  \
  /** position 2: appends the manager's references in the order they joined; S_OK. */                      \
  X(HRESULT, ListVynSymbolReferences, (QorListValQorBaseUnknown_var & ioReferences), (ioReferences))       \
  /** position 3: makes one of the manager's references the default one: S_OK; E_INVALIDARG for null;      \
      E_FAIL for a reference the manager does not hold. */                                                 \
  X(HRESULT, SetAsDefaultSymbolReference, (QorBaseUnknown * iReference), (iReference))                     \
  /** position 4: the default reference; null when none (or once it is gone). */                           \
  X(QorBaseUnknown_var, GetDefaultSymbolReference, (), ())                                                 \
  /** position 5: a new reference of the manager copied from an existing one (its "Name" attribute and     \
      the label of its origin, kept as "CopiedFrom"); null for null or a feature that is no symbol         \
      reference. */                                                                                        \
  X(QorBaseUnknown_var, CreateVynSymbolReferenceFromExisting, (QorBaseUnknown * iReference), (iReference)) \
  /** position 6: makes an existing symbol reference one of the manager's: S_OK; S_FALSE when it is        \
      one already; E_INVALIDARG for null or a feature that is no symbol reference. */                      \
  X(HRESULT, AddSymbolReference, (QorBaseUnknown * iReference), (iReference))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolReferenceSet, QorBaseUnknown, QorIVynSymbolReferenceSet_OPS)
