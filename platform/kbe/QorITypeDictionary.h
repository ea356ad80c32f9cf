// The knowledge engine's type dictionary: knowledge types by name, packages with their
// prerequisites, and the functions declared in each package.
//
// The stand-in's dictionary is one object for the process. It starts with the modeler's knowledge
// types and the drafting object type ("DrwObject"); tests add and remove types and read what was
// declared, and put it back with ResetToBuiltIns.
#pragma once

#include "QorIType.h"
#include "QorListVal.h"

#include <string>
#include <vector>

#define QorITypeDictionary_OPS(X)                                                                                     \
  /** Declares a package after its prerequisite packages: S_OK, S_FALSE when it was declared already                  \
      (it keeps its first prerequisites). */                                                                          \
  X(HRESULT, DeclarePackage, (const QorUnicodeString& iName, const QorListVal<QorUnicodeString>& iPrerequisites),     \
    (iName, iPrerequisites))                                                                                          \
  /** The type of that name: S_OK with it, E_FAIL (null) when there is none. */                                       \
  X(HRESULT, FindType, (const QorUnicodeString& iName, QorIType_var& oType), (iName, oType))                          \
  /** The type of that name within the package: S_OK with it, E_FAIL (null) when there is none. */                    \
  X(HRESULT, FindTypeInPackage,                                                                                       \
    (const QorUnicodeString& iName, const QorUnicodeString& iPackage, QorIType_var& oType), (iName, iPackage, oType)) \
  /** Adds a function (an object of the function factory) to a declared package: S_OK; E_FAIL for                     \
      an unknown package, E_INVALIDARG for a null function. */                                                        \
  X(HRESULT, AddFunction, (const QorUnicodeString& iPackage, QorBaseUnknown* iFunction), (iPackage, iFunction))
QOR_DECLARE_INTERFACE(QOR_OM_EXPORT, QorITypeDictionary, QorBaseUnknown, QorITypeDictionary_OPS)

class QOR_OM_EXPORT QorGlobalFunctions {
 public:
  /// The type dictionary; null while SetTypeDictionaryMissing(true) holds.
  static QorITypeDictionary_var GetTypeDictionary();
};

/// What tests and hosts see of the dictionary.
class QOR_OM_EXPORT QorKBETypeDictionary {
 public:
  /// Adds (or replaces) a type deriving from the base type (none when empty) in a package.
  static void AddType(const QorUnicodeString& iName, const QorUnicodeString& iBase, const QorUnicodeString& iPackage);
  static void RemoveType(const QorUnicodeString& iName);
  /// The declared packages in declaration order.
  static std::vector<std::string> Packages();
  /// The prerequisites of a declared package (empty when unknown).
  static std::vector<std::string> Prerequisites(const QorUnicodeString& iPackage);
  /// The functions added to a package, in order.
  static QorListValQorBaseUnknown_var Functions(const QorUnicodeString& iPackage);
  static void SetTypeDictionaryMissing(bool iMissing);
  /// Back to the built-in types, without packages or functions.
  static void ResetToBuiltIns();
};
