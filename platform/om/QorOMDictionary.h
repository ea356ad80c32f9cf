// The dictionary of the object model, the loading of modules, and the creation of extensions and ties.
#pragma once

#include "QorBaseUnknown.h"

#include <string>
#include <vector>

/// Creator of an extension or tie: (object, outer object) -> interface pointer, or null.
using QorOMCreator = QorBaseUnknown* (*)(QorBaseUnknown* iObject, QorBaseUnknown* iOuter);
/// Creator of an object of a class.
using QorOMClassCreator = QorBaseUnknown* (*)();

class QorOMModule;
/// One slot of a module's registration table: an entry function that does one registration.
using QorOMEntry = QorOMModule* (*)();

/// The bounds of a registration table: its first and last slots (both null).
struct QOR_OM_EXPORT QorOMModuleInfo {
  QorOMEntry const* first;
  QorOMEntry const* last;
};

/// A library's module object over its registration table. The runtime calls the entries of the
/// table (the load step); the library never calls them itself.
class QOR_OM_EXPORT QorOMModule {
 public:
  explicit QorOMModule(const QorOMModuleInfo& iInfo);
  ~QorOMModule();
  QorOMModule(const QorOMModule&) = delete;
  QorOMModule& operator=(const QorOMModule&) = delete;
  const QorOMModuleInfo& Info() const { return m_info; }

 private:
  QorOMModuleInfo m_info;
};

class QOR_OM_EXPORT QorFillDictionary {
 public:
  /// Registers an extension class for one interface with the creator of that pair.
  static HRESULT Register(QorMetaClass* iClassMeta, QorMetaClass* iInterfaceMeta, QorOMCreator iCreator,
                          void* iReserved, int iFlag);
  /// Registers an interface by its identifier.
  static HRESULT Register(const IID& iIID, QorMetaClass* iInterfaceMeta);
  /// Registers a class creator under a name.
  static HRESULT RegisterFunctionCreation(const char* iName, QorOMClassCreator iCreator);
};

/// Creation of an extension that is its own interface object.
QOR_OM_EXPORT QorBaseUnknown* ToCreateBOA(QorBaseUnknown* iObject, QorBaseUnknown* iOuter, QorMetaClass* iClassMeta,
                                          const IID& iIID, QorOMClassCreator iClassCreator);

/// Platform data kept in a tie class's slot.
struct QorTieClassSlot;

/// The linked tie of the interface already made for the object's component, or null.
QOR_OM_EXPORT QorBaseUnknown* Tie_Link(QorBaseUnknown* iObject, QorBaseUnknown* iOuter, const IID& iIID);
/// Binds a new tie to the extension of its class on the object's component (made when missing).
/// Answers 0 when the extension cannot be made.
QOR_OM_EXPORT int Tie_Construct(QorBaseUnknown* iTie, QorMetaClass* iTieMeta, QorBaseUnknown* iObject,
                                const CLSID& iClassId, ENUMTypeOfClass iClassKind, QorTieClassSlot*& ioSlot,
                                QorOMClassCreator iClassCreator, QorBaseUnknown* iOuter);
QOR_OM_EXPORT HRESULT Tie_Query(QorBaseUnknown* iTie, QorMetaClass* iTieMeta, int iFlag, const IID& iIID,
                                void** oObject);
QOR_OM_EXPORT ULONG Tie_AddRef(QorBaseUnknown* iTarget, ENUMTypeOfClass iTieKind, std::atomic<ULONG>& ioCount);
/// Drops one reference of the tie; sets ioDestroy when the tie must now be destroyed.
QOR_OM_EXPORT ULONG Tie_Release(int& ioDestroy, QorBaseUnknown* iTie, ENUMTypeOfClass iTieKind);
QOR_OM_EXPORT void Tie_Destruct(QorBaseUnknown* iTie, ENUMTypeOfClass iTieKind);
/// The object a tie forwards to.
QOR_OM_EXPORT QorBaseUnknown* Tie_Target(const QorBaseUnknown* iTie);
/// The tie's own reference count, kept in its base object.
QOR_OM_EXPORT std::atomic<ULONG>& Tie_Count(QorBaseUnknown* iTie);

/// The call context of a call-context tie: made on the forwarder's stack for one call.
class QOR_OM_EXPORT Tie_StackCtx {
 public:
  Tie_StackCtx();
  ~Tie_StackCtx();
  Tie_StackCtx(const Tie_StackCtx&) = delete;
  Tie_StackCtx& operator=(const Tie_StackCtx&) = delete;
  /// The extension object that serves the call (made on the component when missing), or null.
  QorBaseUnknown* Run(QorTieClassSlot* iSlot, QorBaseUnknown* iTarget);
  /// The innermost call context on this thread's stack, or null.
  static const Tie_StackCtx* Current();
  QorBaseUnknown* Component() const { return m_component; }

 private:
  QorBaseUnknown* m_component = nullptr;
  const Tie_StackCtx* m_outer = nullptr;
};

/// One registration made by a module entry, as the dictionary received it.
struct QorOMRegistration {
  enum Kind { Extension, Interface, Function };
  Kind kind;
  int module;                   ///< 0-based index of the module among loaded modules
  int slot;                     ///< 0-based slot of the entry in its table
  QorMetaClass* classMeta;      ///< Extension
  QorMetaClass* interfaceMeta;  ///< Extension and Interface
  void* creator;                ///< Extension: the creator; Function: the class creator
  std::string name;             ///< Function: the registered name
};

/// The platform side of the dictionary: load step, lookups, and test doubles.
namespace QorOMRuntime {
/// Runs the entries of every module constructed and not yet loaded. Also done before any lookup.
QOR_OM_EXPORT void LoadPendingModules();
/// Opens a shared library as the platform does and runs the entries of its module.
/// Answers the library handle, or null with the loader's message in oError.
QOR_OM_EXPORT void* LoadLibrary(const char* iPath, std::string* oError = nullptr);
QOR_OM_EXPORT std::vector<const QorOMModule*> LoadedModules();
/// Registrations in the order they were made.
QOR_OM_EXPORT std::vector<QorOMRegistration> Registrations();
/// Faults of the registering libraries, in the order they were found:
/// - a second registration of one (type, interface) pair by another class, as
///   "type: first before second"; the first registration keeps answering;
/// - a second class of a name already taken, as "class Name: first library before second library";
///   the second class gets a meta object of its own that name lookups never find, and its
///   registrations are refused;
/// - a late-type base that would close a cycle, as "late type T: base B refused, it would close a
///   cycle"; the declaration is refused.
/// A class registered again with its own meta object (for other interfaces or late types) is no conflict.
QOR_OM_EXPORT std::vector<std::string> RegistrationConflicts();
/// Entries whose result was not the address of their module (should be none).
QOR_OM_EXPORT int MisbehavingEntries();

/// Creates an object from a creation function registered by name; null when unknown.
QOR_OM_EXPORT QorBaseUnknown* CreateByName(const char* iName);

/// Declares the late type of an implementation object (a component of the platform's core).
QOR_OM_EXPORT void SetLateType(QorBaseUnknown* iImpl, const char* iLateType);
/// The type name the dictionary looks the component up by.
QOR_OM_EXPORT const char* LateTypeOf(QorBaseUnknown* iObject);
/// Declares that a late type inherits the registrations of a base late type (replacing a base
/// declared before). Answers S_OK, S_FALSE when there is nothing to declare (the type itself, or the
/// base already declared), E_INVALIDARG for a missing name, and E_FAIL (reported as a registration
/// conflict) when the base's own chain leads back to the type.
QOR_OM_EXPORT HRESULT DeclareLateTypeBase(const char* iLateType, const char* iBaseLateType);

/// True when this build checks that a component is used by one thread at a time (debug builds).
QOR_OM_EXPORT bool ChecksComponentThreads();

/// Number of live components made by the runtime's allocator (for leak checks in tests).
QOR_OM_EXPORT long LiveObjects();
/// Makes the next n allocations of the runtime's allocator fail.
QOR_OM_EXPORT void FailNextAllocations(int iCount);

/// The extension objects of a component, in creation order.
QOR_OM_EXPORT std::vector<QorBaseUnknown*> ExtensionsOf(QorBaseUnknown* iObject);
}  // namespace QorOMRuntime

/// Stands in, for tests only, a creator for one (late type, interface) pair; it takes precedence over
/// the dictionary's own registrations while it lives.
class QOR_OM_EXPORT QorOMScopedDouble {
 public:
  QorOMScopedDouble(const char* iLateType, const IID& iIID, QorOMCreator iCreator);
  ~QorOMScopedDouble();
  QorOMScopedDouble(const QorOMScopedDouble&) = delete;
  QorOMScopedDouble& operator=(const QorOMScopedDouble&) = delete;

 private:
  int m_id;
};
