// Counted handles (`_var`) and weak references (`_WR`) to components.
#pragma once

#include "QorBaseUnknown.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

/// Raised when a null handle is used. The library never throws an error of its own; this is the
/// platform's.
class QOR_OM_EXPORT QorNullHandleError : public std::logic_error {
 public:
  explicit QorNullHandleError(const char* iInterfaceName);
};

/// The answer of `QueryInterface` as an interface pointer with a reference for the caller, or null.
template <class I>
I* QorQueryInterface(QorBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  void* answer = nullptr;
  if (FAILED(iObject->QueryInterface(I::ClassId(), &answer)) || !answer) return nullptr;
  return static_cast<I*>(static_cast<QorBaseUnknown*>(answer));
}

class QOR_OM_EXPORT QorHandleBase {
 public:
  /// Sets `oHeld` to the object's answer for the identifier (with a reference), or null.
  static QorBaseUnknown* CastTo(QorBaseUnknown* iObject, const IID& iIID);
};

/// Counted handle of one interface. Conversions between handles of different interfaces ask the
/// component (`__CastTo`); a handle stays null when the object does not answer.
template <class I>
class QorHandle : public QorHandleBase {
 public:
  QorHandle() = default;
  QorHandle(std::nullptr_t) {}
  template <class J>
  QorHandle(J* iObject) {
    Take(iObject);
  }
  QorHandle(const QorHandle& iOther) : m_p(iOther.m_p) {
    if (m_p) m_p->AddRef();
  }
  QorHandle(QorHandle&& iOther) noexcept : m_p(std::exchange(iOther.m_p, nullptr)) {}
  template <class J>
  QorHandle(const QorHandle<J>& iOther) {
    Take(iOther.Get());
  }
  ~QorHandle() { Reset(); }

  QorHandle& operator=(const QorHandle& iOther) {
    if (this != &iOther) {
      QorHandle copy(iOther);
      Swap(copy);
    }
    return *this;
  }
  QorHandle& operator=(QorHandle&& iOther) noexcept {
    if (this != &iOther) {
      Reset();
      m_p = std::exchange(iOther.m_p, nullptr);
    }
    return *this;
  }
  template <class J>
  QorHandle& operator=(const QorHandle<J>& iOther) {
    QorHandle copy(iOther);
    Swap(copy);
    return *this;
  }
  template <class J>
  QorHandle& operator=(J* iObject) {
    QorHandle copy(iObject);
    Swap(copy);
    return *this;
  }
  QorHandle& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  /// The held pointer; raises `QorNullHandleError` when null.
  I* operator->() const {
    if (!m_p) throw QorNullHandleError(I::ClassName());
    return m_p;
  }
  I& operator*() const { return *operator->(); }
  operator I*() const { return m_p; }
  I* Get() const { return m_p; }
  bool operator!() const { return m_p == nullptr; }
  bool IsNull() const { return m_p == nullptr; }
  void Reset() {
    if (I* p = std::exchange(m_p, nullptr)) p->Release();
  }
  void Swap(QorHandle& iOther) noexcept { std::swap(m_p, iOther.m_p); }

  /// Holds the object's answer for I; stays null when it does not answer.
  void __CastTo(QorBaseUnknown* iObject);

  friend bool operator==(const QorHandle& a, const QorHandle& b) { return a.m_p == b.m_p; }
  friend bool operator!=(const QorHandle& a, const QorHandle& b) { return a.m_p != b.m_p; }
  friend bool operator==(const QorHandle& a, std::nullptr_t) { return a.m_p == nullptr; }
  friend bool operator!=(const QorHandle& a, std::nullptr_t) { return a.m_p != nullptr; }

 private:
  template <class J>
  void Take(J* iObject) {
    if constexpr (std::is_base_of_v<I, J>) {
      m_p = iObject;
      if (m_p) m_p->AddRef();
    } else {
      __CastTo(iObject);
    }
  }
  I* m_p = nullptr;
};

using QorBaseUnknown_var = QorHandle<QorBaseUnknown>;

template <>
inline void QorHandle<QorBaseUnknown>::__CastTo(QorBaseUnknown* iObject) {
  Reset();
  m_p = iObject;
  if (m_p) m_p->AddRef();
}

/// A null handle of any interface, for comparisons in the platform's style.
inline const QorBaseUnknown_var NULL_var;

// The runtime's own record of a component: hidden outside the runtime, as its definition is.
struct __attribute__((visibility("hidden"))) QorOMComponentRecord;

/// Weak reference to a component: it never keeps the component alive and reads null once the
/// component is gone. It gives back the object it was given, or the component itself when that
/// object was a tie (ties may die before their component).
class QOR_OM_EXPORT QorBaseUnknown_WR {
 public:
  QorBaseUnknown_WR() = default;
  QorBaseUnknown_WR(QorBaseUnknown* iObject);
  template <class I>
  QorBaseUnknown_WR(const QorHandle<I>& iHandle) : QorBaseUnknown_WR(static_cast<QorBaseUnknown*>(iHandle.Get())) {}
  QorBaseUnknown_WR(const QorBaseUnknown_WR& iOther);
  QorBaseUnknown_WR& operator=(const QorBaseUnknown_WR& iOther);
  QorBaseUnknown_WR& operator=(QorBaseUnknown* iObject);
  template <class I>
  QorBaseUnknown_WR& operator=(const QorHandle<I>& iHandle) {
    return *this = static_cast<QorBaseUnknown*>(iHandle.Get());
  }
  ~QorBaseUnknown_WR();

  /// A counted handle on the object, or null once its component is gone.
  QorBaseUnknown_var Get() const;
  operator QorBaseUnknown_var() const { return Get(); }
  /// True when nothing is referred to or the component is gone.
  bool IsNull() const;
  bool operator!() const { return IsNull(); }
  void Reset();

 private:
  QorOMComponentRecord* m_record = nullptr;  // the component's, kept while the reference holds it
  QorBaseUnknown* m_object = nullptr;
};

/// Declares the handle of an interface; the interface's source defines its `__CastTo`.
#define QOR_DECLARE_HANDLE(EXPORT_MARK, I) \
  using I##_var = QorHandle<I>;            \
  template <>                              \
  EXPORT_MARK void QorHandle<I>::__CastTo(QorBaseUnknown* iObject)

#define QOR_DEFINE_HANDLE(I)                                        \
  template <>                                                       \
  void QorHandle<I>::__CastTo(QorBaseUnknown* iObject) {            \
    Reset();                                                        \
    m_p = static_cast<I*>(QorHandleBase::CastTo(iObject, IID_##I)); \
  }
