// The XML description of the objects of a view (symbols, their ports, routes), the ports of a
// symbol, and the mark of a symbol library's representation.
#pragma once

#include "QorListVal.h"
#include "QorOMClassKit.h"

// Declared by the platform's XML library; only named here.
class QorIDOMDocument;
class QorIDOMNode;

#define QorIVynXMLElementInfos_OPS(X)                                                                      \
  /** position 1: writes the object's element under the parent, in the document; the SVG's height is given \
      for objects that place themselves in the SVG's axes. */                                              \
  X(HRESULT, WriteXMLElement, (QorIDOMNode * iParent, QorIDOMDocument * iDocument, double iSVGHeight),     \
    (iParent, iDocument, iSVGHeight))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynXMLElementInfos, QorBaseUnknown, QorIVynXMLElementInfos_OPS)

#define QorIVynSymbolPorts_OPS(X)                                                               \
  /** position 1: appends the symbol's ports in their order: S_OK, S_FALSE when it has none. */ \
  X(HRESULT, ListPorts, (QorListValQorBaseUnknown_var & ioPorts), (ioPorts))

/// Answered by symbols that have ports.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynSymbolPorts, QorBaseUnknown, QorIVynSymbolPorts_OPS)

#define QorIVynPort_OPS(X)                           \
  /** position 1: the symbol the port belongs to. */ \
  X(QorBaseUnknown_var, GetSymbol, (), ())

/// Answered by the connection ports of symbols.
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynPort, QorBaseUnknown, QorIVynPort_OPS)

#define QorIVynCoreSymbolLibrary_OPS(X)
/// Answered by the representation of a symbol library (a mark: no operation).
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIVynCoreSymbolLibrary, QorBaseUnknown, QorIVynCoreSymbolLibrary_OPS)
