// Services of the knowledge engine on types, proxies and their dynamic attributes, and the making
// of PLM objects from a knowledge type.
#pragma once

#include "QorIInstance.h"
#include "QorIValue.h"
#include "QorListVal.h"

#include <string>

class QOR_OM_EXPORT QorHvlTypeProtectedServices {
 public:
  /// The knowledge type of that name (see QorITypeDictionary::FindType).
  static HRESULT RetrieveKnowledgeType(const QorUnicodeString& iName, QorIType_var& oType);
  /// Whether the type is the named one or derives from it: S_OK with the answer; E_INVALIDARG for a
  /// null type (the answer is then false); E_FAIL while SetIsaSortOfFails(true) holds.
  static HRESULT IsaSortOf(QorIType* iType, const QorUnicodeString& iName, bool& oAnswer);
  static void SetIsaSortOfFails(bool iFails);
};

class QOR_OM_EXPORT QorHvlPLMNavPublicServices {
 public:
  static HRESULT RetrieveKnowledgeType(const QorUnicodeString& iName, QorIType_var& oType);
};

class QOR_OM_EXPORT QorHvlPLMCoreServices {
 public:
  /// A new knowledge instance of the type holding the attributes that the type's business logic
  /// initialises (none in the stand-in). The environment, extra parameters and parameter list are
  /// not used. S_OK; E_INVALIDARG for a null type; E_FAIL while SetInitializeFails(true) holds.
  static HRESULT InitializeAttributesWithBusinessLogic(QorIType* iType, const void* iEnvironment,
                                                       QorIInstance_var& oAttributes, const void* iExtraParameters,
                                                       const void* iParameterList);
  /// The knowledge type of a proxy: S_OK with it (null for an untyped proxy); E_INVALIDARG for an
  /// object that is no knowledge instance.
  static HRESULT RetrieveTypeFromProxy(QorBaseUnknown* iProxy, QorIType_var& oType);
  static void SetInitializeFails(bool iFails);
};

class QOR_OM_EXPORT QorHvlObjectAttrReadUIServices {
 public:
  /// Adds (or replaces) a dynamic attribute on a proxy: S_OK; E_INVALIDARG for an object that is no
  /// knowledge instance or an empty name.
  static HRESULT AddDynamicAttributeOnProxy(QorBaseUnknown* iProxy, const QorUnicodeString& iName, QorIType* iType,
                                            QorIValue* iValue);
  /// The value of a dynamic attribute: S_OK with it (which may be null); E_FAIL when the proxy has no
  /// attribute of that name; E_INVALIDARG for an object that is no knowledge instance.
  static HRESULT GetDynamicAttributeOnProxy(QorBaseUnknown* iProxy, const QorUnicodeString& iName,
                                            QorIValue_var& oValue);
};

class QOR_OM_EXPORT QorHvlObjectAttrWriteServices {
 public:
  /// Writes a text into an attribute of a knowledge instance (made when missing): S_OK;
  /// E_INVALIDARG for an object that is no knowledge instance.
  static HRESULT SetValueWithString(QorBaseUnknown* iObject, const QorUnicodeString& iName,
                                    const QorUnicodeString& iText);
};

/// Makes the PLM object of a knowledge type from a knowledge instance of its attributes; each kind
/// of object is made by the stand-in that owns it (registered by type name).
using QorHvlPLMObjectMaker = QorBaseUnknown_var (*)(QorIType* iType, QorIInstance* iAttributes);

class QOR_OM_EXPORT QorHvlPLMObjectOperationsServices {
 public:
  /// A new PLM object of the type (the container is not used). S_OK with it; E_INVALIDARG for a null
  /// type or attributes; E_FAIL with an error text when no maker serves the type, the maker makes
  /// nothing, or while SetNewPLMObjectFails(true) holds.
  static HRESULT NewPLMObject(QorIType* iType, QorBaseUnknown* iContainer, QorIInstance* iAttributes,
                              QorBaseUnknown_var& oObject, QorUnicodeString& oError, int iMode, const void* iLists);
  static void RegisterMaker(const char* iTypeName, QorHvlPLMObjectMaker iMaker);
  static void SetNewPLMObjectFails(bool iFails);
};

/// Resets the knowledge engine's failure flags and its type dictionary.
class QOR_OM_EXPORT QorKBETestSwitches {
 public:
  static void ResetAll();
};
