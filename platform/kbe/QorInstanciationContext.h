// The knowledge engine's context of one object creation: the proxy that stands for the new object
// and the named creation arguments the knowledge language was given.
//
// The platform hands a context to a factory for the duration of one creation. Tests and the host
// build one with the Set operations.
#pragma once

#include "QorIValue.h"

#include <string>
#include <vector>

class QOR_OM_EXPORT QorInstanciationContext {
 public:
  QorInstanciationContext() = default;
  ~QorInstanciationContext() = default;
  QorInstanciationContext(const QorInstanciationContext&) = default;
  QorInstanciationContext& operator=(const QorInstanciationContext&) = default;

  /// A creation argument, by name (index -1) or by its 0-based position (index 0 and above; the name
  /// is then not looked at). S_OK with the value (which may be null) when the argument is present;
  /// E_FAIL when it is absent; E_INVALIDARG for another negative index or a position out of range.
  /// An argument given a result of its own with SetArgumentResult answers that result instead
  /// (the value is written only when that result is S_OK).
  HRESULT RetrieveArgument(int iIndex, const QorUnicodeString& iName, QorIValue_var& oValue) const;
  /// The proxy of the new object, lent (no reference for the caller; valid while the context holds
  /// it); null when the context has none.
  QorBaseUnknown* RetrieveProxy() const { return m_proxy.Get(); }

  // -- building a context
  void SetProxy(QorBaseUnknown* iProxy) { m_proxy = iProxy; }
  /// Adds or replaces an argument; a null value makes a present argument without a value.
  void SetArgument(const QorUnicodeString& iName, QorIValue* iValue);
  void SetTextArgument(const QorUnicodeString& iName, const QorUnicodeString& iText);
  void SetObjectArgument(const QorUnicodeString& iName, QorBaseUnknown* iObject);
  /// Failure switch: RetrieveArgument of this name answers the given result (adds the argument
  /// without a value when it is not there yet).
  void SetArgumentResult(const QorUnicodeString& iName, HRESULT iResult);
  void RemoveArgument(const QorUnicodeString& iName);
  int ArgumentCount() const { return static_cast<int>(m_arguments.size()); }

 private:
  struct Argument {
    QorUnicodeString name;
    QorIValue_var value;
    HRESULT result = S_OK;
  };
  Argument* Find(const QorUnicodeString& iName);
  QorBaseUnknown_var m_proxy;
  std::vector<Argument> m_arguments;
};
