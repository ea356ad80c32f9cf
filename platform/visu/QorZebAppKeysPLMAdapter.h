// The platform's adapters of application keys: the key type, the list of keys and the value lookup
// over the application's two hooks (CreateKeys, ComputeKeyValue); the PLM adapter adds the object's
// PLM keys.
#pragma once

#include "QorIZebAppKeys.h"

/// Keys of the application only.
class QOR_OM_EXPORT QorZebAppKeysAdapter : public QorIZebAppKeys {
  QOR_DECLARE_CLASS(QorZebAppKeysAdapter)
 public:
  QorZebAppKeysAdapter();
  ~QorZebAppKeysAdapter() override;

  /// A knowledge type named "AppKey" (a new one each call). Failure switches
  /// QorZebAppKeysTestSwitches::GetType (E_FAIL, untouched) and NullType (S_OK, null type).
  HRESULT GetType(QorIType_var& oType) override;
  /// The list emptied, then the application's keys (CreateKeys); its result.
  HRESULT GetListOfKey(std::vector<QorIZebAppKey_var>& oKeys) override;
  /// The value of a key whose name is one of the application's keys (ComputeKeyValue); E_INVALIDARG
  /// for a null key; E_FAIL for a key the object does not have or that does not describe itself.
  HRESULT GetValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// No value: E_FAIL.
  HRESULT ComputeKeyValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
  /// No key: S_OK.
  HRESULT CreateKeys(std::vector<QorIZebAppKey_var>& ioKeys) override;

 protected:
  /// The name of a key, or empty when it does not describe itself.
  static QorUnicodeString NameOf(const QorIZebAppKey_var& iKey);
};

/// Keys of the object's PLM component ("PLMIdentifier": its PLM identifier, "PLMType": its type),
/// then the application's.
class QOR_OM_EXPORT QorZebAppKeysPLMAdapter : public QorZebAppKeysAdapter {
  QOR_DECLARE_CLASS(QorZebAppKeysPLMAdapter)
 public:
  QorZebAppKeysPLMAdapter();
  ~QorZebAppKeysPLMAdapter() override;

  /// The names of the PLM keys, in order.
  static const std::vector<QorUnicodeString>& PLMKeyNames();

  /// The list emptied, the PLM keys, then the application's keys. A failure of the key type or of
  /// the key factory is returned with the list as it stands.
  HRESULT GetListOfKey(std::vector<QorIZebAppKey_var>& oKeys) override;
  /// A PLM key's value is the text of the component's PLM identifier or type (E_FAIL when the
  /// object is no PLM component); other keys as the adapter's.
  HRESULT GetValue(const QorIZebAppKey_var& iKey, QorIValue_var& oValue) override;
};
