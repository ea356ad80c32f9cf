// The base of every component, extension, tie and interface of the object model.
#pragma once

#include "QorMetaClass.h"
#include "QorOMTypes.h"

#include <atomic>

/// Identifier of the base interface; every component answers it with its implementation object.
extern QOR_OM_EXPORT const IID IID_QorBaseUnknown;

/// The platform's base of every object. Its sixteen operations come first in every interface.
///
/// Three roles share this base; the runtime sets which one an object plays:
/// - implementation object: a component; it holds the reference count of the whole component,
///   its late type, its extensions and its linked ties;
/// - extension: made by the runtime for one component; counts go to the component;
/// - tie: a small object that presents one interface of an extension; it keeps its own count and
///   a reference on the component while it is alive.
/// `QueryInterface` on any of them answers for the whole component.
///
/// Threads. A component is used by one thread at a time: its implementation object, its
/// extensions and its ties, with their counts and the runtime's records of them, are not locked.
/// Another thread may take a component over once the first has finished with it, provided the
/// hand-over itself synchronises (a join, a lock, a release/acquire pair); threads that work at
/// once work on components of their own. Meta objects, the dictionary (registrations, lookups,
/// module loading, test doubles), the log sinks and the event recorder may be reached from any
/// thread at any time.
///
/// Debug builds (NDEBUG not defined) check the rule: a component records the thread that is inside
/// a call on it (a query, a count operation, the creation or destruction of its extensions), and a
/// call from another thread while that one is in progress is reported through
/// `__OmyAssertionFailed`. Release builds carry no check (`QorOMRuntime::ChecksComponentThreads`
/// tells which).
class QOR_OM_EXPORT QorBaseUnknown {
 public:
  static const IID& ClassId();
  static const char* ClassName();
  static QorMetaClass* MetaObject();

  // 1-3
  /// Stores in *oObject the object that answers the interface, as a `QorBaseUnknown*` with a
  /// reference for the caller, or null with E_NOINTERFACE.
  virtual HRESULT QueryInterface(const IID& iIID, void** oObject);
  virtual ULONG AddRef();
  virtual ULONG Release();
  // 4-7: automation; not provided by this runtime.
  virtual HRESULT GetTypeInfoCount(unsigned int* oCount);
  virtual HRESULT GetTypeInfo(unsigned int iIndex, unsigned long iLocale, void** oInfo);
  virtual HRESULT GetIDsOfNames(const IID& iIID, char** iNames, unsigned int iCount, unsigned long iLocale, long* oIds);
  virtual HRESULT Invoke(long iId, const IID& iIID, unsigned long iLocale, unsigned short iFlags, void* iParams,
                         void* oResult, void* oException, unsigned int* oArgError);
  // 8
  /// QueryInterface by interface name.
  virtual HRESULT QueryInterface(const char* iInterfaceName, void** oObject);
  // 9
  virtual ~QorBaseUnknown();
  // 10-16
  virtual QorMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* iClassName) const;
  /// The component's implementation object.
  virtual QorBaseUnknown* GetImpl(int iFlag = 0) const;
  virtual int IsNull() const;
  /// True when both objects belong to one component.
  virtual int IsEqual(QorBaseUnknown* iOther) const;
  virtual HRESULT ChangeComponentState(int iFromState, int iToState, const void* iContext = nullptr);

  /// Objects are allocated through the runtime's allocator; null when allocation fails. Objects
  /// are freed with their size (every object has a virtual destructor, so the size is its class's).
  static void* operator new(std::size_t iSize) noexcept;
  static void operator delete(void* iStorage, std::size_t iSize) noexcept;
  static void* operator new(std::size_t, void* iPlace) noexcept { return iPlace; }
  static void operator delete(void*, void*) noexcept {}

 protected:
  QorBaseUnknown() = default;
  // Copies never copy the runtime's bookkeeping: a copy is a new object.
  QorBaseUnknown(const QorBaseUnknown&) {}
  QorBaseUnknown(QorBaseUnknown&&) noexcept {}
  QorBaseUnknown& operator=(const QorBaseUnknown&) { return *this; }
  QorBaseUnknown& operator=(QorBaseUnknown&&) noexcept { return *this; }

 private:
  friend struct QorOMRuntimeAccess;
  // The count and the role share the first 16 bytes with the virtual table's pointer: an AddRef or
  // a Release reads one cache line of the object, whatever its 16-byte alignment.
  // Implementation: count of the component. Tie: count of the tie.
  std::atomic<ULONG> m_cOMRef{1};
  // Role of the object (QorOMRole).
  std::uint8_t m_OMRole = 0;
  // Implementation, debug builds: the thread inside a call on the component and the depth of its
  // calls (see QorOMUse). Kept in the padding after the role: release builds pay no space for it.
  std::atomic<std::uint16_t> m_OMUse{0};
  // Extension: its component. Tie: the object it forwards to. Implementation: null.
  QorBaseUnknown* m_pOMLink = nullptr;
  // Implementation: its record (made on first need). Tie: its component.
  void* m_pOMRecord = nullptr;
};
