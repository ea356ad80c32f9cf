// Meta objects of classes, interfaces, tie classes and late types, and the functions that make them.
#pragma once

#include "QorOMTypes.h"

#include <string>
#include <vector>

/// Meta object of a class, an interface, a tie class or a late type.
///
/// Meta objects live in one registry keyed by name: a class name and a late type of the same text
/// are the same meta object. A name asked for before its class is made gets a placeholder that the
/// class's own meta builder completes later, so registration order never matters. A second class
/// of a name that is taken gets a meta object of its own that the registry does not know by name
/// (see `QorOMRuntime::RegistrationConflicts`).
class QOR_OM_EXPORT QorMetaClass {
 public:
  const char* GetName() const { return m_name.c_str(); }
  const IID& GetClassId() const { return m_classId; }
  ENUMTypeOfClass GetTypeOfClass() const { return m_kind; }
  QorMetaClass* GetBase() const { return m_base; }
  /// First late type the class extends (or "QorNull" for an implementation class); empty for interfaces.
  const char* GetLateType() const { return m_lateType.c_str(); }
  const char* GetLibraryName() const { return m_library.c_str(); }
  std::size_t GetSize() const { return m_size; }
  /// Late-type meta objects this class extends, in the order they were attached.
  const std::vector<QorMetaClass*>& GetExtensionOf() const { return m_extensionOf; }
  /// For a tie class: the class it forwards to.
  QorMetaClass* GetTieTarget() const { return m_tieTarget; }

  /// True when this meta object or one of its bases carries the name.
  int IsAKindOf(const char* name) const;
  /// Attaches one more late type that the class extends.
  void SetExtensionOf(QorMetaClass* lateType);

  bool IsInterface() const { return m_kind == TypeOfClass_Interface; }
  bool IsPlaceholder() const { return m_placeholder; }
  /// True when the late type text means "no late type" ("QorNull", "QORNULL", "Qornull" or empty).
  static bool IsNullLateType(const char* lateType);
  /// True when this meta object's own late type means "no late type" (an implementation class).
  bool HasNullLateType() const { return m_nullLateType; }

 private:
  friend struct QorMetaRegistry;
  explicit QorMetaClass(std::string name) : m_name(std::move(name)) {}

  std::string m_name;
  IID m_classId = IID_NULL;
  ENUMTypeOfClass m_kind = TypeOfClass_Unknown;
  QorMetaClass* m_base = nullptr;
  std::string m_lateType;
  bool m_nullLateType = true;
  std::string m_library;
  std::size_t m_size = 0;
  std::vector<QorMetaClass*> m_extensionOf;
  QorMetaClass* m_tieTarget = nullptr;
  // For a class: the meta cache of the class definition that made it; tells a second class of the
  // same name from the same class asked again.
  const void* m_owner = nullptr;
  bool m_placeholder = true;
};

namespace pvk::internal {

/// The runtime's guard of meta-object creation. Re-entrant: a meta builder may call another.
class QOR_OM_EXPORT om_guard {
 public:
  om_guard();
  ~om_guard();
  om_guard(const om_guard&) = delete;
  om_guard& operator=(const om_guard&) = delete;
};

/// Finds or makes the meta object of a class.
QOR_OM_EXPORT QorMetaClass* fct_RetrieveMetaObject(const char* className, ENUMTypeOfClass kind, QorMetaClass* base,
                                                   const char* lateType, const char* libraryName, std::size_t size);
/// Finds the meta object of a name (class or late type); makes a late-type placeholder when unknown.
QOR_OM_EXPORT QorMetaClass* fct_FindMetaObject(const char* name);
/// Makes the meta object of an interface.
QOR_OM_EXPORT QorMetaClass* fct_InitMetaObjectItf(const IID& iid, QorMetaClass* base, const char* interfaceName,
                                                  const char* libraryName);
/// Completes an interface meta object: makes it findable by its identifier.
QOR_OM_EXPORT void fct_InitMetaObjectItfEpilog(QorMetaClass* meta, const char* libraryName, const IID& iid);
/// Makes the meta object of a tie class.
QOR_OM_EXPORT QorMetaClass* Tie_InitMetaObject(const IID& iid, const char* interfaceName, QorMetaClass* interfaceMeta,
                                               QorMetaClass* classMeta, ENUMTypeOfClass tieKind);

}  // namespace pvk::internal

/// Lookups over the registry of meta objects.
namespace QorOMMeta {
/// The meta object of a name, or null when none was ever made or asked for.
QOR_OM_EXPORT QorMetaClass* Find(const char* name);
/// The meta object of an interface by its identifier, or null.
QOR_OM_EXPORT QorMetaClass* FindInterface(const IID& iid);
/// The meta object of a class by its class identifier, or null.
QOR_OM_EXPORT QorMetaClass* FindClass(const CLSID& clsid);
/// A deterministic class identifier derived from a class name.
QOR_OM_EXPORT CLSID ClassIdFromName(const char* name);
}  // namespace QorOMMeta
