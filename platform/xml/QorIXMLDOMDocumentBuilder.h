// The platform's XML document builder: parses a file into a DOM document and writes a document to
// a file.
#pragma once

#include "QorIDOM.h"
#include "QorListVal.h"

/// Class identifier of the builder.
extern QOR_OM_EXPORT const IID CLSID_XML4C_DOM;

/// Parser options, given as two parallel lists of names and values ("true"/"false"):
/// "QorDoValidation" (validate against the DTD; default false), "QorEnableNameSpaces" (default
/// true; the parser is always namespace aware), "QorResolveExternalEntities" (default false). The
/// parser never reaches the network, and while external entities are not resolved it loads no DTD
/// and substitutes no entity: references stay references, so neither an external entity nor an
/// entity bomb is expanded (the parser's amplification guard refuses the worst ones).
#define QorIXMLDOMDocumentBuilder_OPS(X)                                                                     \
  /** position 1: parses the file. E_INVALIDARG for unequal option lists or an unknown option name;          \
      E_FAIL (null document) when the file cannot be read or is not well-formed (bytes after the end of      \
      the document, such as after a NUL byte, included). */                                                  \
  X(HRESULT, parse,                                                                                          \
    (const QorUnicodeString& iPath, const QorListVal<QorUnicodeString>& iOptionNames,                        \
     const QorListVal<QorUnicodeString>& iOptionValues, QorBaseUnknown* iEntityResolver,                     \
     QorBaseUnknown* iErrorHandler, QorHandle<QorIDOMDocument>& oDocument),                                  \
    (iPath, iOptionNames, iOptionValues, iEntityResolver, iErrorHandler, oDocument))                         \
  /** position 2: writes the document to the file, replacing it whole or not at all (QorFileReplace's        \
      codes); a document read in an encoding other than UTF-8 is written in UTF-8, declared so.              \
      E_INVALIDARG for a null document or non-empty option lists of unequal length. */                       \
  X(HRESULT, write,                                                                                          \
    (QorIDOMDocument * iDocument, const QorUnicodeString& iPath, const QorListVal<QorUnicodeString>& iNames, \
     const QorListVal<QorUnicodeString>& iValues),                                                           \
    (iDocument, iPath, iNames, iValues))

QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorIXMLDOMDocumentBuilder, QorBaseUnknown, QorIXMLDOMDocumentBuilder_OPS)

/// A new builder of the class; E_INVALIDARG (null) for another class identifier; E_FAIL under the
/// failure switch QorXMLTestSwitches::CreateBuilder.
QOR_OM_EXPORT HRESULT CreateQorIXMLDOMDocumentBuilder(const IID& iClassId, QorIXMLDOMDocumentBuilder_var& oBuilder);
