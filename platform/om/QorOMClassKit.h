// The glue every class and interface of the object model carries, written once.
//
// An interface is declared from one list of its operations, in order:
//
//   #define QorIFoo_OPS(X)  X(HRESULT, GetBar, (int iIndex, QorBaseUnknown*& oBar), (iIndex, oBar))  X(int, IsEmpty,
//   (), ()) QOR_DECLARE_INTERFACE(ExportMark, QorIFoo, QorBaseUnknown, QorIFoo_OPS)      // header
//   QOR_DEFINE_INTERFACE(QorIFoo, QorBaseUnknown, "LibName", {0x..., 0x..., 0x..., {...}})  // source
//
// The list gives both the pure virtual operations and the forwarders of every tie of the interface,
// so the two never drift apart. A class carries one declaration line and one implementation line:
//
//   class QorFooExt : public QorIFoo { QOR_DECLARE_CLASS(QorFooExt) public: ... };
//   QOR_IMPLEMENT_CLASS(QorFooExt, TypeOfClass_DataExtension, QorIFoo, "LateType1", "LateType2")
//
// and one registration line per interface it answers (see the registration macros of the module
// that owns the class).
#pragma once

#include "QorBaseUnknown.h"
#include "QorMetaClass.h"
#include "QorOMDictionary.h"
#include "QorOMHandle.h"

#include <atomic>
#include <type_traits>

#define QOR_OM_CAT_(a, b) a##b
#define QOR_OM_CAT(a, b) QOR_OM_CAT_(a, b)

// ---------------------------------------------------------------------------------------------
// Meta builders (shared by every class and interface)

/// Makes a class's meta object once, under the runtime's guard, and publishes it in the cache only
/// after every late type is attached.
QOR_OM_EXPORT QorMetaClass* QorOMBuildClassMeta(std::atomic<QorMetaClass*>& ioCache, const char* iClassName,
                                                ENUMTypeOfClass iKind, QorMetaClass* (*iBaseMeta)(),
                                                const char* const* iLateTypes, int iLateTypeCount,
                                                const char* iLibraryName, std::size_t iSize);
/// Makes an interface's meta object once, under the runtime's guard.
QOR_OM_EXPORT QorMetaClass* QorOMBuildInterfaceMeta(std::atomic<QorMetaClass*>& ioCache, const IID& iIID,
                                                    const char* iInterfaceName, QorMetaClass* (*iBaseMeta)(),
                                                    const char* iLibraryName);
/// Makes a tie class's meta object once, under the runtime's guard.
QOR_OM_EXPORT QorMetaClass* QorOMBuildTieMeta(std::atomic<QorMetaClass*>& ioCache, const IID& iIID,
                                              const char* iInterfaceName, QorMetaClass* iInterfaceMeta,
                                              QorMetaClass* (*iClassMeta)(), ENUMTypeOfClass iTieKind);

// ---------------------------------------------------------------------------------------------
// Interfaces

#define QOR_OM_PURE_OP(RET, NAME, PARAMS, ARGS) virtual RET NAME PARAMS = 0;

/// Opens the class of an interface; nested types may follow before QOR_INTERFACE_CLASS_END.
#define QOR_INTERFACE_CLASS_BEGIN(EXPORT_MARK, I, BASE) \
  extern EXPORT_MARK const IID IID_##I;                 \
  class EXPORT_MARK I : public BASE {                   \
   public:                                              \
    static const IID& ClassId();                        \
    static const char* ClassName();                     \
    static QorMetaClass* MetaObject();                  \
    I() = default;                                      \
    I(const I&) = default;                              \
    I(I&&) = default;                                   \
    I& operator=(const I&) = default;                   \
    I& operator=(I&&) = default;                        \
    ~I() override = default;

/// Closes the class of an interface: its operations, its handle and its tie forwarders.
#define QOR_INTERFACE_CLASS_END(EXPORT_MARK, I, BASE, OPS)     \
  OPS(QOR_OM_PURE_OP)                                          \
  }                                                            \
  ;                                                            \
  QOR_DECLARE_HANDLE(EXPORT_MARK, I);                          \
  template <class Top, class Policy>                           \
  class QorTieFwd_##I : public QorTieFwd_##BASE<Top, Policy> { \
   public:                                                     \
    OPS(QOR_OM_TIE_FORWARDER)                                  \
  };

#define QOR_DECLARE_INTERFACE(EXPORT_MARK, I, BASE, OPS) \
  QOR_INTERFACE_CLASS_BEGIN(EXPORT_MARK, I, BASE)        \
  QOR_INTERFACE_CLASS_END(EXPORT_MARK, I, BASE, OPS)

/// Defines the identifier, the class queries, the meta builder and the handle cast of an interface.
/// The last argument is the identifier's initialiser: {Data1, Data2, Data3, {8 bytes}}.
#define QOR_DEFINE_INTERFACE(I, BASE, LIBRARY_NAME, ...)                                 \
  const IID IID_##I = __VA_ARGS__;                                                       \
  const IID& I::ClassId() { return IID_##I; }                                            \
  const char* I::ClassName() { return I::MetaObject()->GetName(); }                      \
  QorMetaClass* I::MetaObject() {                                                        \
    static std::atomic<QorMetaClass*> cache{nullptr};                                    \
    if (QorMetaClass* meta = cache.load(std::memory_order_acquire)) return meta;         \
    return QorOMBuildInterfaceMeta(cache, IID_##I, #I, &BASE::MetaObject, LIBRARY_NAME); \
  }                                                                                      \
  QOR_DEFINE_HANDLE(I)

// ---------------------------------------------------------------------------------------------
// Ties

/// What a tie class needs to know of its interface and class.
template <class I, class C, ENUMTypeOfClass TieKind>
struct QorTiePolicy {
  using Interface = I;
  using Class = C;
  static constexpr ENUMTypeOfClass kTieKind = TieKind;
  static constexpr bool kCallContext = C::kQorCallContext;
  static inline QorTieClassSlot* s_slot = nullptr;
  static QorMetaClass* TieMeta() {
    static std::atomic<QorMetaClass*> cache{nullptr};
    if (QorMetaClass* meta = cache.load(std::memory_order_acquire)) return meta;
    return QorOMBuildTieMeta(cache, I::ClassId(), I::ClassName(), I::MetaObject(), &C::MetaObject, TieKind);
  }
};

/// Access of a forwarder to the object that serves the call: the tie's target, or for call-context
/// classes the object that the call context gives for the duration of the call.
template <class Policy, bool CallContext = Policy::kCallContext>
class QorTieAccess {
 public:
  explicit QorTieAccess(QorBaseUnknown* iTie) : m_target(static_cast<typename Policy::Class*>(Tie_Target(iTie))) {}
  typename Policy::Class* Target() const { return m_target; }

 private:
  typename Policy::Class* m_target;
};

template <class Policy>
class QorTieAccess<Policy, true> {
 public:
  explicit QorTieAccess(QorBaseUnknown* iTie)
      : m_target(static_cast<typename Policy::Class*>(m_context.Run(Policy::s_slot, Tie_Target(iTie)))) {}
  typename Policy::Class* Target() const {
    if (!m_target) throw QorNullHandleError(Policy::Class::ClassName());
    return m_target;
  }

 private:
  Tie_StackCtx m_context;
  typename Policy::Class* m_target;
};

#define QOR_OM_TIE_FORWARDER(RET, NAME, PARAMS, ARGS) \
  RET NAME PARAMS override {                          \
    QorTieAccess<Policy> qorAccess(this);             \
    return qorAccess.Target()->NAME ARGS;             \
  }

/// The base operations of every tie, over the platform's tie functions.
template <class Top, class Policy>
class QorTieRoot : public Top {
 public:
  HRESULT QueryInterface(const IID& iIID, void** oObject) override {
    return Tie_Query(this, Policy::TieMeta(), 1, iIID, oObject);
  }
  using Top::QueryInterface;
  ULONG AddRef() override { return Tie_AddRef(Tie_Target(this), Policy::kTieKind, Tie_Count(this)); }
  ULONG Release() override {
    int destroy = 0;
    ULONG count = Tie_Release(destroy, this, Policy::kTieKind);
    if (destroy) delete this;
    return count;
  }
  ~QorTieRoot() override { Tie_Destruct(this, Policy::kTieKind); }
  QorMetaClass* GetMetaObject() const override { return Policy::TieMeta(); }
};

template <class Top, class Policy>
using QorTieFwd_QorBaseUnknown = QorTieRoot<Top, Policy>;

/// The creator of a tie: a linked tie is shared while it lives, an unlinked one is new each time.
template <class Tie, class Policy>
QorBaseUnknown* QorOMCreateTie(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) {
  if constexpr (Policy::kTieKind == TypeOfClass_LinkedTie) {
    if (QorBaseUnknown* linked = Tie_Link(iObject, iOuter, Policy::Interface::ClassId())) return linked;
  }
  Tie* tie = new Tie;
  if (!tie) return nullptr;
  try {
    QorMetaClass* classMeta = Policy::Class::MetaObject();
    QorMetaClass* tieMeta = Policy::TieMeta();
    if (!Tie_Construct(tie, tieMeta, iObject, classMeta->GetClassId(), classMeta->GetTypeOfClass(), Policy::s_slot,
                       &Policy::Class::CreateItself, iOuter)) {
      delete tie;
      return nullptr;
    }
  } catch (...) {
    delete tie;
    throw;
  }
  return static_cast<typename Policy::Interface*>(tie);
}

/// Defines the tie class TIE<I><C>, its exported meta object and its creator CreateTIE<I><C>.
#define QOR_OM_DEFINE_TIE(I, C, TIE_KIND)                                                                     \
  class QOR_OM_EXPORT TIE##I##C final : public QorTieFwd_##I<I, QorTiePolicy<I, C, TIE_KIND>> {               \
   public:                                                                                                    \
    static QorMetaClass* MetaObject() { return QorTiePolicy<I, C, TIE_KIND>::TieMeta(); }                     \
  };                                                                                                          \
  extern "C" QOR_OM_EXPORT QorBaseUnknown* CreateTIE##I##C(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) { \
    return QorOMCreateTie<TIE##I##C, QorTiePolicy<I, C, TIE_KIND>>(iObject, iOuter);                          \
  }

/// Defines the creator CreateBOA<I><C> of a class that is its own object for the interface.
#define QOR_OM_DEFINE_BOA_CREATOR(I, C)                                                                       \
  extern "C" QOR_OM_EXPORT QorBaseUnknown* CreateBOA##I##C(QorBaseUnknown* iObject, QorBaseUnknown* iOuter) { \
    static_assert(std::is_base_of_v<I, C>, #C " must derive from " #I " to answer it itself");                \
    return ToCreateBOA(iObject, iOuter, C::MetaObject(), IID_##I, &C::CreateItself);                          \
  }

// ---------------------------------------------------------------------------------------------
// Classes

#define QOR_OM_CLASS_QUERIES(C)                           \
 public:                                                  \
  [[maybe_unused]] static QorMetaClass* MetaObject();     \
  [[maybe_unused]] static const char* ClassName();        \
  [[maybe_unused]] static const IID& ClassId();           \
  /** New object of the class, or null. */                \
  [[maybe_unused]] static QorBaseUnknown* CreateItself(); \
  QorMetaClass* GetMetaObject() const override;           \
  const char* IsA() const override;                       \
  int IsAKindOf(const char* iClassName) const override;

/// First line of a class body. Leaves the class body in private access.
#define QOR_DECLARE_CLASS(C)                     \
  QOR_OM_CLASS_QUERIES(C)                        \
  static constexpr bool kQorCallContext = false; \
                                                 \
 private:

/// First line of the body of a call-context class, whose ties reach it through the call context.
#define QOR_DECLARE_CALL_CONTEXT_CLASS(C)       \
  QOR_OM_CLASS_QUERIES(C)                       \
  static constexpr bool kQorCallContext = true; \
                                                \
 private:

#define QOR_OM_CLASS_DEFINITIONS(C, KIND, BASE, LIBRARY_NAME, ...)                                                   \
  static_assert((KIND) != TypeOfClass_CallContextExtension || C::kQorCallContext,                                    \
                #C ": a call-context class is declared with QOR_DECLARE_CALL_CONTEXT_CLASS");                        \
  QorMetaClass* C::MetaObject() {                                                                                    \
    static std::atomic<QorMetaClass*> cache{nullptr};                                                                \
    if (QorMetaClass* meta = cache.load(std::memory_order_acquire)) return meta;                                     \
    static const char* const lateTypes[] = {__VA_ARGS__};                                                            \
    return QorOMBuildClassMeta(cache, #C, KIND, &BASE::MetaObject, lateTypes,                                        \
                               static_cast<int>(sizeof(lateTypes) / sizeof(lateTypes[0])), LIBRARY_NAME, sizeof(C)); \
  }                                                                                                                  \
  const char* C::ClassName() { return C::MetaObject()->GetName(); }                                                  \
  const IID& C::ClassId() { return C::MetaObject()->GetClassId(); }                                                  \
  QorMetaClass* C::GetMetaObject() const { return C::MetaObject(); }                                                 \
  const char* C::IsA() const { return C::MetaObject()->GetName(); }                                                  \
  int C::IsAKindOf(const char* iClassName) const { return C::MetaObject()->IsAKindOf(iClassName); }

/// Defines the glue of a class: kind, meta base, late types (an implementation class gives "QorNull").
#define QOR_IMPLEMENT_CLASS_IN(LIBRARY_NAME, C, KIND, BASE, ...)     \
  QOR_OM_CLASS_DEFINITIONS(C, KIND, BASE, LIBRARY_NAME, __VA_ARGS__) \
  QorBaseUnknown* C::CreateItself() { return new C; }

/// The same for a class that is made only by its own factory: its creator answers null.
#define QOR_IMPLEMENT_CLASS_NULL_CREATOR_IN(LIBRARY_NAME, C, KIND, BASE, ...) \
  QOR_OM_CLASS_DEFINITIONS(C, KIND, BASE, LIBRARY_NAME, __VA_ARGS__)          \
  QorBaseUnknown* C::CreateItself() { return nullptr; }

// The library a class belongs to is named by the build (QOR_OM_LIBRARY_NAME) for the short forms.
#define QOR_IMPLEMENT_CLASS(C, KIND, BASE, ...) QOR_IMPLEMENT_CLASS_IN(QOR_OM_LIBRARY_NAME, C, KIND, BASE, __VA_ARGS__)
#define QOR_IMPLEMENT_CLASS_NULL_CREATOR(C, KIND, BASE, ...) \
  QOR_IMPLEMENT_CLASS_NULL_CREATOR_IN(QOR_OM_LIBRARY_NAME, C, KIND, BASE, __VA_ARGS__)

// ---------------------------------------------------------------------------------------------
// Registration by the platform's own libraries (at load of the platform library)

#define QOR_OM_STATIC_REGISTRATION(EXPR) \
  [[maybe_unused]] static const bool QOR_OM_CAT(qorPlatformRegistration_, __COUNTER__) = ((EXPR), true);

#define QOR_PLATFORM_REGISTER_BOA(I, C) \
  QOR_OM_DEFINE_BOA_CREATOR(I, C)       \
  QOR_OM_STATIC_REGISTRATION(           \
      QorFillDictionary::Register(C::MetaObject(), I::MetaObject(), &CreateBOA##I##C, nullptr, 1))

#define QOR_PLATFORM_REGISTER_TIE(I, C)          \
  QOR_OM_DEFINE_TIE(I, C, TypeOfClass_LinkedTie) \
  QOR_OM_STATIC_REGISTRATION(                    \
      QorFillDictionary::Register(C::MetaObject(), I::MetaObject(), &CreateTIE##I##C, nullptr, 1))

#define QOR_PLATFORM_REGISTER_INTERFACE(I) \
  QOR_OM_STATIC_REGISTRATION(QorFillDictionary::Register(IID_##I, I::MetaObject()))
